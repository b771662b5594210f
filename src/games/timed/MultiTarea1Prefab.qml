import QtQuick
import QtQuick.Layouts
import Sondara

RowLayout {
    anchors.fill: parent
    spacing: Theme.margin

    PanelTarea {
        barra.objectName: "time_bar1"
        pregunta.objectName: "text_pregunta1"
        botones: Repeater {
            model: 3

            BotonTarea { objectName: "list_options1" }
        }

        DatosTarea {}
    }
    PanelTarea {
        barra.objectName: "time_bar2"
        pregunta.objectName: "text_pregunta2"
        botones: SiONoTarea {}

        Label { objectName: "text_ecuacion"; anchors.fill: parent; size: 68; wraps: false; bold: true; color: Theme.purple }
    }
}
