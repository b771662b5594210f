import QtQuick
import QtQuick.Layouts
import Sondara
import "../frame"

Item {
    id: juego

    anchors.fill: parent

    BarraDeAyuda { id: barra; height: 88 + (juego.height - 464) / 3 }
    Card {
        id: tabla

        readonly property real nombres: 88 + (juego.width - 992) / 8
        readonly property real oficios: 68 + (juego.height - 464) / 6
        readonly property real columna: (width - nombres - 6) / 8
        readonly property real fila: (height - oficios - 6) / 4

        anchors { fill: parent; topMargin: barra.height + 10; rightMargin: lateral.width + 12 }
        radius: Theme.radius

        Repeater {
            model: ["musician", "pilot", "driver", "gardener", "firefighter", "fisherman", "cook", "cobbler"]

            Item {
                x: tabla.nombres + index * tabla.columna
                width: tabla.columna
                height: tabla.oficios

                Picture { source: "graphics/games/grid/" + modelData; anchors { fill: parent; topMargin: 5; bottomMargin: 26 } }
                Label { objectName: "list_txt_jobs"; y: parent.height - height; width: parent.width; height: 28; size: 20; wraps: false; color: Theme.purple }
            }
        }
        Repeater {
            model: 4

            Row {
                objectName: "list_lines_buttons"
                y: tabla.oficios + index * tabla.fila

                Label { objectName: "list_txt_names"; width: tabla.nombres; height: tabla.fila; size: 26; wraps: false; bold: true; color: Theme.purple }
                Repeater {
                    model: 8

                    Tappable {
                        id: celda

                        property string icon
                        property color color

                        objectName: "list_botones_eleccion"
                        width: tabla.columna
                        height: tabla.fila

                        Box { anchors { fill: parent; margins: celda.down ? 6 : 3 } radius: Theme.radiusSmall; color: celda.color }
                        Picture { visible: celda.icon !== ""; source: celda.icon; anchors.centerIn: parent; width: 56; height: 56 }
                    }
                }
            }
        }
    }
    ColumnLayout {
        id: lateral
        anchors { right: parent.right; top: tabla.top; bottom: parent.bottom }
        width: 132

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { visible: aciertos.text === ""; source: "graphics/games/grid/detective"; anchors.fill: parent }
            Title { id: aciertos; objectName: "txt_aciertos"; size: Theme.textButton; anchors.fill: parent }
        }
        Button { objectName: "bt_continuar"; color: Theme.yellow; textSize: Theme.textSmall + 2; padding: 6; implicitHeight: 104; Layout.fillWidth: true }
    }
}
