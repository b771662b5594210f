import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    objectName: "preguntarEdad"
    anchors.fill: parent

    Dialog {
        objectName: "Background"
        cardName: "Interfaz"
        visible: false

        Picture {
            source: "graphics/ui/cumpleanos"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
        }
        Label { objectName: "txt_seleccione_edad"; size: Theme.textHeading; bold: true; color: Theme.purple }
        RowLayout {
            spacing: 12

            Dropdown { objectName: "dropdown_dia"; columns: Theme.landscape ? 8 : 5; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Dropdown { objectName: "dropdown_mes"; columns: 4; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Dropdown { objectName: "dropdown_ano"; columns: 5; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
        Label {
            objectName: "txt_fecha_imposible"
            size: Theme.textSmall
            bold: true
            color: Theme.red
            Layout.preferredHeight: 32
            Layout.topMargin: -8
            Layout.bottomMargin: -8
        }
        Button { objectName: "bt_continuar"; labelName: "txt_continuar"; Layout.fillWidth: true }
    }
}
