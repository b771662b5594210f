import QtQuick
import QtQuick.Layouts
import Sondara

Dialog {
    visible: false

    Label { objectName: "text_titulo"; size: Theme.textHeading; bold: true; color: Theme.purple }
    Dropdown { objectName: "dropdown_tipo_error"; Layout.fillWidth: true }
    Label { objectName: "text_info_adicional"; align: Text.AlignLeft; Layout.bottomMargin: -8 }
    TextField { objectName: "input_info_adicional"; multiline: true; implicitHeight: Theme.landscape ? 160 : 240 }
    RowLayout {
        spacing: Theme.gap

        Button { objectName: "bt_regresar"; color: Theme.lilac; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { objectName: "bt_enviar"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
