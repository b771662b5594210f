import QtQuick
import Sondara

Cruce {
    // A missionary and a cannibal in each of a bank's three columns.
    piezas: Repeater {
        model: 6

        Pieza { objectName: "list_objetos"; x: 86 * Math.floor(index / 2); y: 130 * (index % 2); width: 86; height: 125 }
    }
    aBordo: Repeater {
        model: 2

        Pieza { objectName: "bt_bote_objeto"; x: 21 + 92 * index; y: -95; width: 86; height: 125 }
    }
}
