import QtQuick
import Sondara
import "../../widgets"

// The street with its three characters. A narrow view loses the ends of the street and gains sky.
Card {
    id: calle

    // Canvas units to one of the picture of the street, which is 1000 × 440.
    readonly property real k: Math.max(0.1, Math.min(width / 660, (height - 10) / 440))
    readonly property real maxWidth: (height - 10) * 1000 / 440
    // The cowboys' marks, as distances from the middle.
    readonly property real base1: Math.min(430 * k, width / 2 - 62 * k)
    readonly property real base2: Math.min(230 * k, width / 2 - 150 * k)

    component Pistolero: ReSkinAnimation {
        // -1 on the left, 1 on the right.
        property int lado
        // From the first mark (0) to the second (1).
        property real avance: 0

        x: (calle.width - width) / 2 + lado * (calle.base1 + (calle.base2 - calle.base1) * avance)
        y: calle.height - 290 * calle.k
        width: 300 * calle.k
        height: 260 * calle.k

        Picture { objectName: "figura"; anchors.fill: parent }
    }

    color: "#9FDFF2"
    radius: Theme.radius

    Card { color: "#F2CB8A"; radius: calle.radius; y: calle.height - height; width: calle.width; height: 3 * radius }
    Item {
        clip: true
        anchors { fill: parent; topMargin: calle.radius; bottomMargin: calle.radius }

        Picture {
            source: "graphics/games/duel/street"
            x: (calle.width - width) / 2
            y: calle.height - height - parent.y
            width: 1000 * calle.k
            height: 440 * calle.k
        }
    }
    Picture {
        id: referi
        objectName: "referi"
        x: (calle.width - width) / 2
        y: calle.height - 307.5 * calle.k
        width: 225 * calle.k
        height: 195 * calle.k
    }
    Item {
        clip: true
        anchors.fill: parent

        Pistolero { objectName: "jugador1"; spriteSheetName: "cowboy_red"; lado: -1 }
        Pistolero { objectName: "jugador2"; spriteSheetName: "cowboy_blue"; lado: 1 }
    }
    // What the referee says. It lights up with his signal.
    Card {
        id: globo

        property bool senal: false

        color: senal ? Theme.yellow : Theme.deep
        radius: Theme.radius
        x: (calle.width - width) / 2
        y: Math.max(12, (referi.y - height) / 2 - 30)
        width: Math.min(calle.width - 2 * Theme.gap, 500)
        height: Theme.landscape ? 72 : 96

        Box { color: globo.color; radius: 4; rotation: 45; x: (globo.width - width) / 2; y: globo.height - 18; width: 28; height: 28 }
        Label {
            objectName: "txt_comentario"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            size: globo.senal ? Theme.textHuge : Theme.textHeading
            bold: true
            wraps: false
            color: Theme.inkOn(globo.color)
        }
    }
}
