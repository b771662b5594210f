import QtQuick
import Sondara

// A framed scene of 1000 × 440 under its help bar. A low screen loses some sky, but nothing below y = 96.
Item {
    id: escenario

    default property alias escena: lienzo.data
    property alias barra: barra
    readonly property real borde: 6
    readonly property real zoom: Math.min((width - 2 * borde) / 1000, (height - 112 - 2 * borde) / 344)

    anchors.fill: parent

    BarraDeAyuda {
        id: barra
        x: marco.x
        y: (escenario.height - height - 12 - marco.height) / 2
        width: marco.width
        height: Math.min(170, escenario.height - 12 - marco.height)
    }
    Item {
        id: marco
        x: (escenario.width - width) / 2
        y: barra.y + barra.height + 12
        width: 1000 * escenario.zoom + 2 * escenario.borde
        height: Math.min(440 * escenario.zoom + 2 * escenario.borde, escenario.height - 112)

        Item {
            anchors { fill: parent; margins: escenario.borde }
            clip: true

            Zoom { id: lienzo; y: parent.height - height * scale; width: 1000; height: 440; scale: escenario.zoom }
        }
        Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; borderColor: Theme.white; borderWidth: escenario.borde + 2 }
    }
}
