import QtQuick
import QtQuick.Layouts
import Sondara

// Each player's trigger lies on the side of his cowboy: under the street when upright, beside it when turned.
Item {
    id: juego

    readonly property real gatillos: segundo.visible ? 2 : 1
    readonly property real anchoGatillo: Theme.landscape ? Math.max(300 / gatillos, (width - calle.maxWidth) / gatillos - Theme.gap)
                                                         : (width + Theme.gap) / gatillos - Theme.gap
    readonly property real altoGatillo: Theme.landscape ? height : height * 0.25

    component Gatillo: Button {
        id: gatillo

        property bool mirrored: false

        y: juego.height - height
        width: juego.anchoGatillo
        height: juego.altoGatillo
        radius: Theme.radiusCard
        dimColor: Qt.alpha(color, 0.4)

        Column {
            anchors.centerIn: parent
            spacing: 8
            opacity: gatillo.dimmed ? 0.65 : 1

            Picture { source: "graphics/games/duel/trigger"; mirrored: gatillo.mirrored; x: (parent.width - width) / 2; width: 124; height: 124 }
            Label { objectName: "txt_jugador"; visible: text !== ""; width: gatillo.width - 12; size: 26; bold: true; color: gatillo.ink }
        }
    }

    anchors.fill: parent

    Gatillo { objectName: "bt_jugador1"; color: Theme.red }
    Gatillo { id: segundo; objectName: "bt_jugador2"; color: Theme.blue; mirrored: true; x: juego.width - width }
    Item {
        x: Theme.landscape ? juego.anchoGatillo + Theme.gap : 0
        width: juego.width - juego.gatillos * x
        height: Theme.landscape ? juego.height : juego.height - juego.altoGatillo - Theme.gap

        CalleDelDuelo { id: calle; width: parent.width; height: panel.y - Theme.gap }
        GridLayout {
            id: panel
            y: parent.height - height
            width: parent.width
            height: Theme.landscape ? Theme.control : 2 * Theme.control
            columns: Theme.landscape ? 3 : 2
            rowSpacing: 12
            columnSpacing: 12

            Marcador { nombre: "list_circulos_indicadores"; Layout.columnSpan: tiempos.visible || Theme.landscape ? 1 : 2 }
            Item {
                id: tiempos
                objectName: "tiempos"
                implicitHeight: 72
                Layout.fillWidth: true

                Title { objectName: "txt_timer"; width: parent.width; height: 44; wraps: false; color: Theme.yellow }
                Label { objectName: "txt_mejor_tiempo"; y: 42; width: parent.width; height: 32; size: Theme.textSmall; color: Theme.lilac }
            }
            Button {
                objectName: "bt_continuar"
                color: Theme.yellow
                Layout.fillWidth: !Theme.landscape || !tiempos.visible
                Layout.columnSpan: Theme.landscape ? 1 : 2
            }
        }
    }
}
