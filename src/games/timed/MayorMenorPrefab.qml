import QtQuick
import Sondara
import "../frame"

Item {
    id: juego

    anchors.fill: parent

    Card {
        id: tecla
        x: (juego.width - width) / 2
        y: (juego.height - height) / 2 - (Theme.landscape ? 0 : 50)
        width: 320
        height: width
        radius: width / 5

        Label { objectName: "txt_word"; anchors.fill: parent; size: 190; bold: true; wraps: false }
    }
    // Over and under the number; where there is no room for that, on its right.
    PistaDeGesto {
        hacia: "up"
        label.objectName: "txt_desc_mayor"
        x: Theme.landscape ? tecla.x + tecla.width : tecla.x
        y: Theme.landscape ? tecla.y : tecla.y - height - 36
        width: tecla.width
    }
    PistaDeGesto {
        hacia: "down"
        color: Theme.yellow
        label.objectName: "txt_desc_menor"
        x: Theme.landscape ? tecla.x + tecla.width : tecla.x
        y: tecla.y + tecla.height + (Theme.landscape ? -height : 44)
        width: tecla.width
    }
    Button {
        objectName: "bt_continuar"
        color: Theme.yellow
        x: Theme.landscape ? tecla.x - width - 56 : 0
        y: (juego.height - height) / (Theme.landscape ? 2 : 1)
        width: Theme.landscape ? 280 : juego.width
        height: Theme.landscape ? 130 : 96
    }
}
