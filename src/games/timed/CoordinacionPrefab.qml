import QtQuick
import Sondara
import "../frame"

// The queue comes down towards the player, each tile larger than the one behind it.
Item {
    id: juego

    readonly property real lado: Theme.landscape ? 190 : 220
    readonly property real frenteY: Theme.landscape ? height / 2 + 42 : height / 2 + 60

    anchors.fill: parent

    Repeater {
        model: 4

        Card {
            readonly property real paso: Theme.landscape ? 88 : 136

            x: (juego.width - width) / 2
            y: juego.frenteY - index * paso
            width: index === 0 ? juego.lado : paso - 4 - 8 * index
            height: width
            radius: width / 5
            color: index === 0 ? Theme.white : Theme.violet

            Label {
                objectName: "txts_contenedores"
                anchors.fill: parent
                size: parent.height * 0.7
                bold: true
                color: Theme.inkOn(parent.color)
            }
        }
    }
    PistaDeGesto {
        hacia: "left"
        color: Theme.yellow
        label.objectName: "txt_desc_letras"
        y: juego.frenteY + (juego.lado - height) / 2
        width: (juego.width - juego.lado) / 2
    }
    PistaDeGesto {
        hacia: "right"
        label.objectName: "txt_desc_numeros"
        x: juego.width - width
        y: juego.frenteY + (juego.lado - height) / 2
        width: (juego.width - juego.lado) / 2
    }
}
