import QtQuick
import QtQuick.Layouts
import Sondara

// Five ranked rows, the first in yellow. On a turned screen they grow thin so that all are in sight.
Item {
    id: filas

    implicitWidth: 520
    implicitHeight: 490
    Layout.fillWidth: true
    Layout.maximumWidth: 520
    Layout.maximumHeight: Theme.landscape ? 284 : 490
    Layout.alignment: Qt.AlignHCenter

    Repeater {
        model: 5

        Card {
            id: fila
            y: index * (height + 6)
            width: filas.width
            height: (filas.height - 4 * 6) / 5
            radius: Theme.radiusSmall
            color: index === 0 ? Theme.yellow : Theme.mist

            Picture { objectName: "list_images_izq"; x: 4; y: 4; width: height; height: fila.height - 8 }
            Label {
                objectName: "list_text"
                anchors { fill: parent; leftMargin: fila.height + Theme.gap; rightMargin: fila.height }
                align: Text.AlignLeft
                size: Theme.textHeading
                wraps: false
                bold: true
            }
            Picture { objectName: "list_images_der"; x: fila.width - width - 4; y: 4; width: height; height: fila.height - 8 }
        }
    }
}
