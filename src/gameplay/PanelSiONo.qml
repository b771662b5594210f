import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.margin

    CuadroPregunta { Layout.fillHeight: true; label.size: Theme.textTitle; Layout.preferredHeight: 1 }
    Bar { objectName: "slider_score"; implicitHeight: 32; Layout.fillWidth: true }
    RowLayout {
        objectName: "cuadro_opciones"
        spacing: Theme.margin
        Layout.fillHeight: false
    }
    Template {
        objectName: "opcion"

        Button {
            property bool afirma: false

            objectName: "opciones"
            textSize: Theme.textTitle
            color: afirma ? Theme.green : Theme.red
            dimColor: Qt.alpha(color, 0.4)
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Theme.landscape ? 120 : 230
        }
    }
}
