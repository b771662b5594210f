import QtQuick
import Sondara

// The four letters or numbers that a multitask question is about.
Row {
    id: datos

    anchors.centerIn: parent
    spacing: 10

    Repeater {
        model: 4

        Card {
            width: (datos.parent.width - 3 * datos.spacing) / 4
            height: 120
            radius: Theme.radius
            color: Theme.mist

            Label { objectName: "list_text"; anchors.fill: parent; size: 64; bold: true; color: Theme.purple }
        }
    }
}
