import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    CuadroPregunta {
        label.objectName: "text_comentario"
        label.size: Theme.landscape ? Theme.textBody : Theme.textHeading
        Layout.preferredHeight: Theme.landscape ? 80 : 200
    }
    Board {
        id: sala

        // On the result page the room is a plan of the zones, with their letters and nothing to tap.
        property bool comoPlano: false
        readonly property bool ancha: Theme.landscape && !comoPlano
        // The left edge and the width of each column of seats in the picture.
        readonly property var columnas: ancha ? [[25, 233], [283, 433], [742, 233]]
                                              : [[12, 112], [136, 208], [356, 112]]

        objectName: "Sala"
        boardWidth: ancha ? 1000 : 480
        boardHeight: 400
        implicitWidth: 360
        implicitHeight: 300
        Layout.minimumHeight: 300

        Picture { anchors.fill: parent; source: "graphics/games/cinema/" + (sala.ancha ? "room_wide" : "room") }
        Repeater {
            model: ["F1", "C", "F2", "D1", "A", "D2", "E1", "B", "E2"]

            Item {
                x: sala.columnas[index % 3][0]
                y: 100 + 98 * Math.floor(index / 3)
                width: sala.columnas[index % 3][1]
                height: 92

                Tappable { id: boton; objectName: "bt_zona" + modelData; visible: !sala.comoPlano; anchors.fill: parent }
                Box {
                    visible: boton.down || !boton.enabled
                    anchors.fill: parent
                    radius: 10
                    color: Theme.scrim
                    borderColor: Theme.yellow
                    borderWidth: 4

                    Picture {
                        visible: boton.visible && !boton.enabled
                        anchors { fill: parent; margins: 20 }
                        source: Theme.icon("check")
                        color: Theme.yellow
                    }
                }
                Card {
                    visible: sala.comoPlano
                    anchors.centerIn: parent
                    width: 60
                    height: width
                    radius: width / 2
                    color: boton.enabled ? Theme.white : Theme.yellow

                    Label { objectName: "txt_zona"; anchors.fill: parent; size: parent.height * 0.7; bold: true }
                }
            }
        }
    }
    Picture {
        visible: !Theme.landscape
        source: "graphics/games/cinema/snacks"
        Layout.alignment: Qt.AlignHCenter
    }
    Template {
        objectName: "segunda_lectura"

        ColumnLayout {
            spacing: Theme.gap
            Layout.topMargin: Theme.gap

            Label { objectName: "txt_titulo_no_acorde"; size: Theme.textHeading; bold: true; color: Theme.purple }
            Label { objectName: "txt_descripcion_no_acorde" }
        }
    }
}
