import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

// Six equal cells: the five urgent things, and the count with the button.
Item {
    id: juego

    readonly property int columnas: Theme.landscape || width > 640 ? 3 : 2
    readonly property int paso: Theme.landscape ? Math.min((width - 300) / 3, (height + sala.spacing) / 2)
                                                : Math.min((width + sala.spacing) / columnas, (height - 244) / (6 / columnas))
    readonly property real lado: paso - sala.spacing

    anchors.fill: parent

    CuadroPregunta {
        y: Theme.landscape ? sala.y : 0
        width: Theme.landscape ? sala.x - Theme.gap : juego.width
        height: Theme.landscape ? sala.height : sala.y - Theme.gap
        padding: 10
        label { objectName: "text_comentario"; size: Theme.textButton }
    }
    Grid {
        id: sala
        x: (juego.width - width) / (Theme.landscape ? 1 : 2)
        y: (juego.height - height) / (Theme.landscape ? 2 : 1)
        columns: juego.columnas
        spacing: 10

        Repeater {
            model: 5

            Tappable {
                id: urgencia

                property string icon
                property bool atendida: false

                objectName: "list_buttons_prioridades"
                width: juego.lado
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
        ColumnLayout {
            width: juego.lado
            height: width

            Title { objectName: "text_disponible"; size: 32 }
            Button { id: continuar; objectName: "bt_continue"; color: Theme.yellow; Layout.fillWidth: true }
        }
    }
}
