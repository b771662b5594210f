import QtQuick
import Sondara
import "../../widgets"

Item {
    anchors.fill: parent

    OrdenDeContinentes { objectName: "continentes"; anchors.fill: parent }
    Item {
        objectName: "preguntas"
        visible: false
        anchors.fill: parent

        CuadroPregunta { id: cuadro; width: parent.width; height: parent.height * 0.36; label.size: Theme.textTitle }
        Grid {
            id: opciones
            anchors { fill: parent; topMargin: cuadro.height + Theme.margin }
            columns: Theme.landscape ? 2 : 1
            spacing: Theme.gap

            Repeater {
                model: 4

                Button {
                    objectName: "list_opciones"
                    width: (opciones.width + Theme.gap) / opciones.columns - Theme.gap
                    height: (opciones.height + Theme.gap) * opciones.columns / 4 - Theme.gap
                    color: Theme.white
                    textSize: Theme.textHeading
                }
            }
        }
    }
}
