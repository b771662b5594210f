import QtQuick
import Sondara

// The board on which a riddle is solved, under the screen's header, whose top and height its holder gives.
Item {
    id: partida

    readonly property real arriba: parent ? parent.arriba : 0
    readonly property real alto: parent ? parent.alto : 0

    anchors.fill: parent

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: partida.arriba

        IconButton { objectName: "bt_anterior"; glyph: "arrow_left"; color: Theme.teal }
        Title { objectName: "txt_nivel"; width: 120; height: partida.alto; size: Theme.textTitle }
        IconButton { objectName: "bt_siguiente"; glyph: "arrow_right"; color: Theme.teal }
    }
    Rectangle { anchors { fill: parent; topMargin: tablero.bordeDelTeclado } color: Theme.violet }
    TableroDeLetras {
        id: tablero
        objectName: "containerToShake"
        anchors { fill: parent; margins: Theme.margin; topMargin: partida.arriba + partida.alto + Theme.gap }
        anchors.bottomMargin: Theme.landscape ? 12 : 36
    }
}
