import QtQuick
import Sondara
import "../frame"

// The word lies on top of a deck, between the two ways that it can go.
Item {
    id: juego

    readonly property real anchoPista: Theme.landscape ? (width - carta.width) / 2 : width / 2
    readonly property real pistasY: Theme.landscape ? carta.y + 90 : carta.y + carta.height + 110

    anchors.fill: parent

    Repeater {
        model: [Theme.violet, Theme.orchid]

        Card {
            readonly property real fondo: 2 - index

            color: modelData
            x: carta.x + 24 * fondo
            y: carta.y + 20 * fondo
            width: carta.width - 48 * fondo
            height: carta.height
        }
    }
    Card {
        id: carta
        x: (juego.width - width) / 2
        y: (juego.height - height) / 2 - (Theme.landscape ? 20 : 120)
        width: 530
        height: 300

        Label { objectName: "txt_word"; anchors { fill: parent; margins: Theme.gap } size: 76; bold: true; wraps: false }
    }
    PistaDeGesto {
        hacia: "left"
        color: Theme.yellow
        label.objectName: "txt_desc_repetida"
        y: juego.pistasY
        width: juego.anchoPista
    }
    PistaDeGesto {
        hacia: "right"
        label.objectName: "txt_desc_nueva"
        x: juego.width - width
        y: juego.pistasY
        width: juego.anchoPista
    }
}
