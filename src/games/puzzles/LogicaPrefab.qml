import QtQuick
import Sondara
import "../frame"
import "../../widgets"

Board {
    anchors.fill: parent
    boardWidth: 992
    boardHeight: 464

    CuadroPregunta {
        width: parent.width
        height: 100
        padding: 10
        label.objectName: "text_pregunta"
        label.size: 26
    }
    Grid {
        id: rejilla
        x: (parent.width - width) / 2
        y: 118
        columns: 4
        spacing: 8

        Repeater {
            model: 8

            Casilla { objectName: "list_personajes_vacios"; width: 112; height: 112 }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 8

        Repeater {
            model: 8

            Item {
                width: 92
                height: 92

                Ficha { objectName: "list_personajes_opciones"; textSize: 64 }
            }
        }
    }
    IconButton { objectName: "bt_desorganizar"; glyph: "shuffle"; anchors.bottom: parent.bottom; width: 84; height: 92 }
    IconButton {
        objectName: "bt_bajar"
        glyph: "arrow_down"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 84
        height: 92
    }
    Button {
        objectName: "bt_continuar"
        visible: false
        anchors { left: rejilla.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: rejilla.verticalCenter }
    }
}
