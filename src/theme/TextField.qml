import QtQuick
import QtQuick.Layouts
import Sondara

// Plain text to type in. It wraps, grows from `minHeight` to `maxHeight`, and then scrolls to follow the cursor.
TypedText {
    id: field

    property string placeholder
    // Without it Enter submits instead of breaking the line.
    property bool multiline: false
    property int textSize: Theme.textBody
    property alias align: input.horizontalAlignment
    property real minHeight: multiline ? 160 : Theme.control
    property real maxHeight: minHeight

    readonly property size windowSize: Qt.size(Window.width, Window.height)

    function follow() {
        const cursor = input.cursorRectangle
        const below = cursor.y + cursor.height + input.bottomPadding - view.height
        view.contentY = Math.max(0, Math.min(Math.max(view.contentY, below), cursor.y - input.topPadding,
                                             view.contentHeight - view.height))
    }

    function stayInView() {
        // Moving it under a pressed pointer would select the lines that pass by.
        if (!pointer.active)
            keepInView()
        follow()
    }

    function stayInViewSoon() {
        if (input.activeFocus)
            Qt.callLater(stayInView)
    }

    editor: input
    implicitHeight: Math.max(minHeight, Math.min(maxHeight, Math.ceil(input.implicitHeight) + 8))
    Layout.fillWidth: true
    onVisibleChanged: input.focus = false
    onTextChanged: if (!input.activeFocus) view.contentY = 0
    onHeightChanged: stayInViewSoon()
    onWindowSizeChanged: stayInViewSoon()

    Box {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: input.activeFocus ? Theme.white : Theme.mist
        borderWidth: 3
        borderColor: input.activeFocus ? Theme.aqua : Theme.lilac
    }
    Label {
        visible: field.text === "" && text !== "" && !input.activeFocus
        anchors { fill: view; leftMargin: input.padding; rightMargin: input.padding; topMargin: input.topPadding; bottomMargin: input.bottomPadding }
        text: field.placeholder
        size: field.textSize
        color: Theme.muted
        align: input.horizontalAlignment
        verticalAlign: field.multiline ? Text.AlignTop : Text.AlignVCenter
    }
    Flickable {
        id: view
        anchors { fill: parent; margins: 4 }
        contentHeight: input.height
        interactive: contentHeight > height + 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: input

            function erase() {
                remove(selectionStart, selectionEnd)
            }

            function enter() {
                if (!field.multiline)
                    return field.notify("submit")
                erase()
                insert(cursorPosition, "\n")
            }

            width: view.width
            height: Math.max(view.height, implicitHeight)
            padding: 12
            topPadding: field.multiline ? 18 : 4
            bottomPadding: topPadding
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            verticalAlignment: field.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            font { family: "Nunito"; weight: Font.DemiBold; pixelSize: field.textSize; hintingPreference: Font.PreferNoHinting }
            color: Theme.ink
            selectionColor: Theme.aqua
            selectedTextColor: Theme.ink
            selectByMouse: true
            // A finger may only mean to scroll, so it takes a whole tap.
            activeFocusOnPress: false
            activeFocusOnTab: true
            // Qt's own cursor is one unit wide, which a small window scales to nothing.
            cursorDelegate: Rectangle { visible: input.cursorVisible; width: 3; color: Theme.teal }
            onActiveFocusChanged: field.stayInViewSoon()
            onCursorRectangleChanged: field.stayInViewSoon()
            Keys.onReturnPressed: enter()
            Keys.onEnterPressed: enter()
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus()
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus()
            Keys.onPressed: event => {
                event.accepted = event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut)
                if (event.accepted)
                    field.copySelection()
                if (event.matches(StandardKey.Cut))
                    erase()
            }

            HoverHandler { cursorShape: Qt.IBeamCursor }
            PointHandler {
                id: pointer
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onActiveChanged: active ? input.forceActiveFocus() : field.stayInViewSoon()
            }
            TapHandler { onTapped: input.forceActiveFocus() }
        }
    }
    Item {
        anchors { fill: view; rightMargin: 2 }

        ScrollMark { view: view }
    }
}
