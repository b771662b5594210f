import QtQuick
import QtQuick.Layouts
import Sondara
import "../games/frame"
import "../widgets"

RowLayout {
    anchors.fill: parent
    spacing: Theme.gap

    ColumnLayout {
        spacing: Theme.gap
        Layout.fillWidth: false
        Layout.preferredWidth: Math.min(380, parent.parent.width - 700)

        CuadroPregunta { padding: 8; label.size: Theme.textBody; label.minSize: 20; Layout.fillHeight: true; Layout.preferredHeight: 1 }
        Button { objectName: "bt_continuar"; visible: false; Layout.fillWidth: true }
    }
    Board {
        boardWidth: 682
        boardHeight: 460

        Row {
            spacing: 8

            Repeater {
                model: ["square", "triangle", "rectangle", "circle", "line"]

                Item {
                    width: 130
                    height: 180

                    Ficha {
                        objectName: "list_objeto_opciones"

                        Picture { source: "graphics/games/shapes/" + modelData; x: 11; y: 14; width: 108; height: 108 }
                        Label { objectName: "txt_figura"; x: 4; y: 126; width: 122; height: 36; size: Theme.textSmall; wraps: false; bold: true }
                    }
                }
            }
        }
        Row {
            y: 224
            spacing: 8

            Repeater {
                model: 5

                Casilla { objectName: "list_objeto_adivinar"; width: 130; height: 180 }
            }
        }
        RowLayout {
            y: 414
            width: parent.width
            spacing: 8

            Label { objectName: "txt_mas"; size: Theme.textButton; bold: true; color: Theme.yellow; Layout.fillWidth: false; Layout.preferredWidth: 130 }
            Repeater {
                model: 9

                // Dots that dwindle from "more" to "less".
                Item {
                    Layout.fillWidth: true

                    Box { anchors.centerIn: parent; width: 26 - 2 * index; height: width; radius: width / 2; color: Theme.orchid }
                }
            }
            Label { objectName: "txt_menos"; size: Theme.textButton; bold: true; color: Theme.aqua; Layout.fillWidth: false; Layout.preferredWidth: 130 }
        }
    }
}
