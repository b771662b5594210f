import QtQuick
import QtQuick.Layouts
import Sondara
import ".."

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.margin

    Card {
        color: Theme.yellow
        implicitHeight: Theme.landscape ? 160 : 380
        Layout.fillWidth: true

        GridLayout {
            anchors { fill: parent; margins: Theme.gap }
            columns: Theme.landscape ? 2 : 1

            Picture {
                source: "graphics/Tests/TestGuru/sabio"
                Layout.fillHeight: true
                Layout.preferredWidth: Theme.landscape ? 160 : 260
                Layout.preferredHeight: 1
                Layout.alignment: Qt.AlignHCenter
            }
            ColumnLayout {
                Layout.fillHeight: false

                Label { objectName: "txt_instruccion_inicial"; size: Theme.textHeading; bold: true }
                Label { objectName: "txt_eleccion"; size: Theme.textButton }
            }
        }
    }
    Mosaico {
        objectName: "Pantalla1"
        total: 3
        columnas: Theme.landscape ? 3 : 2
        maximo: Qt.size(440, 340)

        FichaIlustrada { objectName: "list_botones_signos" }
    }
    ColumnLayout {
        objectName: "Pantalla2"
        visible: false
        spacing: Theme.margin

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                anchors { fill: parent; margins: Theme.margin }
                columns: Theme.landscape ? 3 : 1

                Tema { objectName: "img_tema1" }
                Label { objectName: "txt_ejemplos"; size: Theme.textButton; Layout.fillHeight: true }
                Tema { objectName: "img_tema2"; mirrored: true }
            }
        }
        Button { objectName: "bt_continuar"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
    }

    component Tema: Picture {
        color: Theme.teal
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        Layout.alignment: Qt.AlignCenter
    }
}
