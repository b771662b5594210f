import QtQuick
import QtQuick.Layouts
import Sondara

RowLayout {
    anchors.fill: parent
    spacing: Theme.margin

    PanelTarea {
        barra.objectName: "time_bar1"
        pregunta.objectName: "text_orden"

        Item {
            id: letras
            anchors.fill: parent

            // Each has a place of its own, so that the others stay put when one is taken.
            Repeater {
                model: 3

                Button {
                    objectName: "list_options1"
                    x: index * (width + 12)
                    y: (letras.height - height) / 2
                    width: (letras.width - 24) / 3
                    height: 190
                    textSize: Theme.textHuge
                }
            }
        }
    }
    PanelTarea {
        barra.objectName: "time_bar2"
        pregunta.objectName: "text_recuerde"
        botones: [
            BotonTarea { objectName: "bt_continuar"; textSize: Theme.textHeading },
            BotonTarea { objectName: "bt_menor"; visible: false; color: Theme.violet; icon: Theme.icon("arrow_down") },
            BotonTarea { objectName: "bt_mayor"; visible: false; icon: Theme.icon("arrow_up") }
        ]

        Label { objectName: "text_numero"; size: 110; bold: true; color: Theme.purple; anchors { fill: parent; bottomMargin: 36 } }
        Label { objectName: "text_anterior"; width: parent.width; height: 40; anchors.bottom: parent.bottom; color: Theme.muted }
    }
}
