import QtQuick
import QtQuick.Layouts
import Sondara
import "../gameplay"
import "../widgets"

Item {
    anchors.fill: parent

    GridLayout {
        objectName: "Initial"
        anchors.fill: parent
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            Picture { anchors { fill: parent; margins: 40 } source: "graphics/Tests/TestEdadBiologica/edad" }
        }
        ColumnLayout {
            spacing: Theme.margin
            Layout.fillHeight: Theme.landscape
            Layout.preferredWidth: 1

            CuadroPregunta {
                objectName: "cuadro_pregunta_init"
                label.objectName: "txt_pregunta_init"
                label.size: Theme.textTitle
                Layout.fillHeight: true
                Layout.preferredHeight: 160
            }
            Dropdown { objectName: "dropdown_edad"; columns: Theme.landscape ? 5 : 3; implicitHeight: 96; Layout.fillWidth: true }
            Button { objectName: "bt_continuar_init"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
        }
    }
    PanelTexto { objectName: "Gameplay" }
}
