import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

// One half of a multitask game: its countdown, its question, the item and the answers.
Card {
    default property alias content: centro.data
    property alias botones: fila.data
    property alias barra: barra
    property alias pregunta: cuadro.label

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 12

        Bar { id: barra; track: Theme.lilac; color: value < 0.25 ? Theme.red : Theme.teal; Layout.fillWidth: true }
        CuadroPregunta { id: cuadro; padding: 8; radius: Theme.radius; label.size: Theme.textButton; implicitHeight: 72 }
        Item { id: centro; Layout.fillWidth: true; Layout.fillHeight: true }
        RowLayout {
            id: fila
            visible: children.length > 0
            spacing: 12
            Layout.fillHeight: false
        }
    }
}
