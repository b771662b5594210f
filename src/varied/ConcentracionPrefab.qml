import QtQuick
import QtQuick.Layouts
import Sondara

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.margin

    Card {
        color: Theme.yellow
        implicitHeight: Theme.landscape ? 150 : 240
        Layout.fillWidth: true

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: 0

            Label { objectName: "txt_buscar"; size: Theme.textButton }
            Label { objectName: "txt_pregunta"; size: Theme.textDisplay; wraps: false; bold: true }
        }
    }
    GridLayout {
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: 4

            Button {
                objectName: "list_buttons"
                color: Theme.white
                radius: Theme.radiusCard
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1

                Label { objectName: "text"; anchors.fill: parent; size: 72; bold: true }
            }
        }
    }
}
