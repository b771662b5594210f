import QtQuick
import QtQuick.Layouts
import Sondara

// Plain text to type in. It wraps, and scrolls to follow the cursor.
Control {
    id: field

    property string text
    property string placeholder
    // Without it Enter submits instead of breaking the line.
    property bool multiline: false
    property int textSize: Theme.textBody
    property alias align: editor.horizontalAlignment

    // `text` follows the editor only while the user types, since the editor does not keep every character
    // as it is given.
    property bool syncing: false

    function sync(assign) {
        if (syncing)
            return
        syncing = true
        assign()
        syncing = false
    }

    kind: "field"
    implicitHeight: multiline ? 160 : Theme.control
    Layout.fillWidth: true
    onTextChanged: sync(() => editor.text = text)
    onVisibleChanged: editor.focus = false

    Box {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.mist
        borderWidth: 3
        borderColor: editor.activeFocus ? Theme.aqua : Theme.lilac
    }
    Label {
        visible: field.text === "" && text !== "" && !editor.activeFocus
        anchors { fill: parent; margins: 14 }
        text: field.placeholder
        size: field.textSize
        color: Theme.muted
        align: editor.horizontalAlignment
        verticalAlign: field.multiline ? Text.AlignTop : Text.AlignVCenter
    }
    Flickable {
        id: view
        anchors { fill: parent; margins: 4 }
        contentHeight: editor.height
        interactive: contentHeight > height + 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: editor

            function enter(event) {
                event.accepted = !field.multiline
                if (event.accepted)
                    field.notify("submit")
            }

            width: view.width
            height: Math.max(view.height, contentHeight + 2 * padding)
            padding: 10
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            verticalAlignment: field.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            font { family: "Nunito"; weight: Font.DemiBold; pixelSize: field.textSize; hintingPreference: Font.PreferNoHinting }
            color: Theme.ink
            selectionColor: Theme.aqua
            selectedTextColor: Theme.ink
            selectByMouse: true
            Keys.onReturnPressed: event => enter(event)
            Keys.onEnterPressed: event => enter(event)
            onActiveFocusChanged: if (activeFocus) field.reveal()
            onTextChanged: {
                if (field.syncing || !activeFocus || text === field.text)
                    return
                field.sync(() => field.text = text)
                field.notify("change")
            }
            onCursorRectangleChanged: {
                const below = cursorRectangle.y + cursorRectangle.height + padding - view.height
                view.contentY = Math.max(0, Math.min(Math.max(view.contentY, below), cursorRectangle.y - padding))
            }
        }
    }
}
