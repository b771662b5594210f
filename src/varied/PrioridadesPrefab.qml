import QtQuick
import Sondara
import "../widgets"

Item {
    id: juego

    anchors.fill: parent

    CuadroPregunta {
        id: cuadro
        width: parent.width
        height: Theme.landscape ? juego.height * 0.3 : 240
        padding: 10
        label { objectName: "text_comentario"; size: Theme.textButton }
    }
    // One row when turned; otherwise like the five of a die, or three over two where that is roomier.
    Item {
        id: sala

        readonly property var filas: Theme.landscape ? [5] : width > height ? [3, 2] : [2, 1, 2]
        readonly property real paso: Math.min(width / filas[0], height / filas.length)

        anchors { fill: parent; topMargin: cuadro.height + 12; bottomMargin: pie.height + 12 }

        Repeater {
            model: 5

            Tappable {
                id: urgencia

                property string icon
                property bool atendida: false
                readonly property int fila: index < sala.filas[0] ? 0 : index < sala.filas[0] + sala.filas[1] ? 1 : 2
                readonly property int columna: index - sala.filas.slice(0, fila).reduce((a, b) => a + b, 0)

                objectName: "list_buttons_prioridades"
                x: sala.width / 2 + (columna - sala.filas[fila] / 2) * sala.paso + 5
                y: sala.height / 2 + (fila - sala.filas.length / 2) * sala.paso + 5
                width: sala.paso - 10
                height: width

                Picture { source: urgencia.icon; anchors { fill: parent; margins: urgencia.down ? 6 : 0 } }
                Card {
                    visible: urgencia.atendida
                    anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                    width: 48
                    height: 48
                    radius: 24
                    color: Theme.green

                    Picture { source: Theme.icon("check"); anchors { fill: parent; margins: 10 } }
                }
            }
        }
    }
    Item {
        id: pie
        y: parent.height - height
        width: parent.width
        height: Theme.landscape ? Theme.control : Theme.control + 52

        Title {
            objectName: "text_disponible"
            width: parent.width - (Theme.landscape && continuar.visible ? continuar.width : 0)
            height: Theme.landscape || !continuar.visible ? parent.height : 44
            size: continuar.visible ? Theme.textButton : Theme.textTitle
        }
        Button {
            id: continuar
            objectName: "bt_continue"
            anchors { right: parent.right; bottom: parent.bottom }
            width: Theme.landscape ? 372 : parent.width
            color: Theme.yellow
        }
    }
}
