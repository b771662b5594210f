import QtQuick
import QtQuick.Layouts
import Sondara

// The host speaks from the whole page until the board comes, and then from a strip above it.
ColumnLayout {
    id: juego

    anchors.fill: parent
    spacing: 10

    Item {
        id: escena
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture {
            id: anfitrion
            objectName: "img_host"
            width: tablero.visible ? Math.min(escena.height, 150) : 190
            height: escena.height
        }
        Card {
            anchors { left: anfitrion.right; right: tablero.visible ? continuar.left : parent.right; leftMargin: 12 }
            anchors.rightMargin: tablero.visible ? 12 : 0
            height: tablero.visible ? escena.height : continuar.y - Theme.gap
            radius: Theme.radius

            Label {
                objectName: "txt_comentario"
                anchors { fill: parent; margins: Theme.gap; topMargin: 4; bottomMargin: 4 }
                size: tablero.visible ? Theme.textButton : Theme.textHeading
            }
        }
        Button {
            id: continuar
            objectName: "bt_continuar"
            anchors.right: parent.right
            y: (escena.height - height) / (tablero.visible ? 2 : 1)
            width: tablero.visible ? 200 : 372
            height: 96
            color: Theme.yellow
        }
    }
    // Twenty to a row: in rows of ten, the nine equal symbols would line up in a diagonal.
    Board {
        id: tablero
        objectName: "ventanaImagenesSimbolos"
        visible: false
        boardWidth: 20 * 49.6
        boardHeight: 5 * 68
        Layout.fillHeight: false
        Layout.preferredHeight: Math.min(juego.height - 114, juego.width * boardHeight / boardWidth)

        Repeater {
            model: 100

            Picture {
                objectName: "casilla"
                x: 49.6 * (index % 20) + 1.3
                y: 68 * Math.floor(index / 20) + 1
                width: 47
                height: 66

                Picture { objectName: "img_simbolo"; y: 21; width: 47; height: 47 }
                Label { objectName: "txt_numero"; y: -3; width: 47; height: 34; size: 24; bold: true; wraps: false }
            }
        }
    }
}
