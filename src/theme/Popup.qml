import QtQuick
import QtQuick.Layouts
import Sondara

Dialog {
    onDismissed: close.click()

    Tappable { id: close; objectName: "popup_close"; visible: false }
    Label { objectName: "popup_title"; visible: text !== ""; size: Theme.textHeading; bold: true; color: Theme.purple }
    Scroll {
        column.objectName: "popup_rows"
        spacing: 8

        Label { objectName: "popup_text"; visible: text !== ""; Layout.bottomMargin: 8 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Repeater {
            model: ["popup_no", "popup_later", "popup_yes"]

            Button {
                objectName: modelData
                visible: false
                color: index === 2 ? Theme.teal : Theme.lilac
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    Template {
        objectName: "popup_row"

        Card {
            color: Theme.mist
            radius: Theme.radiusSmall
            implicitHeight: cells.implicitHeight + 24
            Layout.fillWidth: true

            RowLayout {
                id: cells
                x: Theme.gap
                y: 12
                width: parent.width - 2 * x

                Label { objectName: "popup_name"; align: Text.AlignLeft }
                Label { objectName: "popup_value"; bold: true; color: Theme.teal; Layout.fillWidth: false }
            }
        }
    }
}
