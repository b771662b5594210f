import QtQuick
import QtQuick.Layouts
import Sondara

RowLayout {
    anchors.fill: parent
    spacing: Theme.margin

    PanelTarea {
        barra.objectName: "time_bar1"
        pregunta.objectName: "text_pregunta1"
        botones: SiONoTarea {}

        Picture { objectName: "imageAnimal"; width: parent.width / 2; height: parent.height }
        Label {
            objectName: "text_des_animal"
            anchors { fill: parent; leftMargin: parent.width / 2 }
            size: 60
            bold: true
            color: Theme.purple
        }
    }
    PanelTarea {
        barra.objectName: "time_bar2"
        pregunta.objectName: "text_pregunta2"
        botones: Repeater {
            model: 3

            BotonTarea { objectName: "list_options2" }
        }

        DatosTarea {}
    }
}
