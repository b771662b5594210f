import QtQuick
import QtQuick.Layouts
import Sondara

// The field comes first, where a keyboard on the screen leaves it in view.
Item {
    anchors.fill: parent

    Card {
        anchors { fill: parent; bottomMargin: continuar.height + Theme.gap }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 12

            TextField { objectName: "txt_input_nombre"; align: Text.AlignHCenter; implicitHeight: 96 }
            Label { objectName: "txt_comentario" }
            Label { objectName: "txt_aviso"; visible: false; bold: true; color: Theme.red }
            Picture {
                source: "graphics/Tests/TestNumerologia/" + (Theme.landscape ? "fila" : "rueda")
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
    Button {
        id: continuar
        objectName: "bt_continuar"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 96
        color: Theme.yellow
    }
}
