import QtQuick
import Sondara
import "../frame"
import "../../widgets"

Board {
    anchors.fill: parent
    boardWidth: 992
    boardHeight: 464

    CuadroPregunta {
        width: rejilla.x - Theme.gap
        height: continuar.y + continuar.height
        padding: 10
        label.objectName: "text_pregunta"
        label.size: 26
    }
    Grid {
        id: rejilla
        x: parent.width - width
        columns: 4
        spacing: 8

        Repeater {
            model: 8

            Casilla { objectName: "list_personajes_vacios"; width: 156; height: 128 }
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

                Ficha { objectName: "list_personajes_opciones"; textSize: 0.64 * height }
            }
        }
    }
    IconButton { objectName: "bt_desorganizar"; glyph: "shuffle"; anchors.bottom: parent.bottom; width: Theme.control; height: 92 }
    IconButton {
        objectName: "bt_bajar"
        glyph: "arrow_down"
        anchors { right: parent.right; bottom: parent.bottom }
        width: Theme.control
        height: 92
    }
    // Beneath the grid, clear of the row to which the tiles go home.
    Button {
        id: continuar
        objectName: "bt_continuar"
        visible: false
        anchors { horizontalCenter: rejilla.horizontalCenter; top: rejilla.bottom; topMargin: 12 }
        width: 372
        height: Theme.control
        color: Theme.yellow
    }
}
