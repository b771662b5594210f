import QtQuick
import QtQuick.Layouts
import Sondara

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.margin

    Card {
        color: Theme.yellow
        Layout.fillWidth: true
        Layout.fillHeight: true

        Label {
            id: ecuacion
            objectName: "txt_pregunta"
            anchors { fill: parent; margins: Theme.margin }
            // Makes up for the blank with which a chain starts.
            transform: Translate { x: -ecuacion.size / 8 }
            // A short chain stays on one line; a long one wraps.
            size: Math.max(60, Math.min(140, 2.1 * width / Math.max(1, text.length)))
            bold: true
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Repeater {
            model: 3

            Button {
                objectName: "list_button"
                color: Theme.white
                radius: Theme.radiusCard
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.landscape ? 160 : 280

                Label { objectName: "etiquetas"; anchors.fill: parent; size: Theme.textHuge; bold: true; color: Theme.purple }
            }
        }
    }
}
