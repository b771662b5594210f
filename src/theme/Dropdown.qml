import QtQuick
import QtQuick.Layouts
import Sondara

// Shows the chosen entry, and opens the list of all of them over the screen.
Button {
    id: dropdown

    property var options: []
    property int index: 0
    // Short entries, such as days, are quicker to find in several columns.
    property int columns: 1
    property Item list: null

    function choose(entry) {
        close()
        if (entry === index)
            return
        index = entry
        notify("change")
    }

    function close() {
        if (!list)
            return
        list.visible = false
        list.destroy()
        list = null
    }

    kind: "dropdown"
    text: options[index] ?? ""
    plain: true
    textSize: Theme.textBody
    color: Theme.lilac
    padding: 34
    onClicked: list = listComponent.createObject(Theme.overlay)
    onVisibleChanged: close()

    Picture {
        source: Theme.icon("chevron_down")
        color: dropdown.ink
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
    }
    Component {
        id: listComponent

        Dialog {
            onDismissed: dropdown.close()
            onClicked: dropdown.close()

            Scroll {
                GridLayout {
                    columns: dropdown.columns
                    rowSpacing: 8
                    columnSpacing: 8

                    Repeater {
                        model: dropdown.options

                        Button {
                            objectName: "dropdown_entry"
                            text: modelData
                            plain: true
                            textSize: Theme.textBody
                            padding: 6
                            color: index === dropdown.index ? Theme.aqua : Theme.mist
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.columnSpan: index === 0 ? dropdown.columns : 1
                            onClicked: dropdown.choose(index)
                        }
                    }
                }
            }
        }
    }
}
