import QtQuick
import QtQuick.Layouts
import Sondara

RowLayout {
    id: juego

    anchors.fill: parent
    spacing: Theme.margin

    Board {
        objectName: "ventanaImagenesSimbolos"
        boardWidth: 464
        boardHeight: 464
        Layout.fillWidth: false
        Layout.preferredWidth: Math.min(juego.height, juego.width * 0.55)

        Card { anchors.fill: parent }
        Grid {
            anchors.centerIn: parent
            columns: 4
            spacing: 8

            Repeater {
                model: 16

                Picture {
                    objectName: "casilla"
                    width: 104
                    height: 104

                    Picture { objectName: "img_simbolo"; anchors.fill: parent }
                }
            }
        }
    }
    ColumnLayout {
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label { objectName: "txt_comentario"; anchors { fill: parent; margins: Theme.margin } size: Theme.textHeading; bold: true }
        }
        Button { objectName: "bt_continuar"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
    }
}
