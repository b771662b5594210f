import QtQuick
import QtQuick.Layouts
import Sondara

Dialog {
    visible: false
    cardWidth: 900

    ScrollLabel { objectName: "txt_resultados_extra"; align: Text.AlignLeft; minSize: size }
    Button { objectName: "bt_cerrar_resultados_extra"; Layout.fillWidth: true }
}
