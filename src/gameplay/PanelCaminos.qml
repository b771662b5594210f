import QtQuick
import Sondara
import "../widgets"

// The question over its pictures, all of them in sight.
Item {
    anchors.fill: parent

    // Also holds the copy of the question that slides away.
    Item {
        anchors.fill: parent

        Item {
            id: vista

            // Roughly how many lines the question takes across a turned screen.
            readonly property int lineas: enunciado.label.text.split(/\n|<br>/)
                .reduce((suma, parrafo) => suma + 1 + Math.floor(parrafo.length / 66), 0)
            // On a low screen a long question leaves a short row of pictures more room by standing beside it.
            readonly property bool alLado: Theme.landscape && height < 560 && rejilla.cantidad <= 4
                                           && lineas > rejilla.cantidad

            objectName: "vista_pregunta"
            anchors.fill: parent

            CuadroPregunta {
                id: enunciado
                width: vista.alLado ? vista.width * 0.35 : vista.width
                height: vista.alLado ? vista.height
                      : Theme.landscape ? Math.max(96, Math.min(implicitHeight, vista.height * 0.47))
                      : Math.max(vista.height * 0.24, Math.min(implicitHeight, vista.height * 0.4))
                label.size: Theme.landscape ? Theme.textBody : 32
            }
            RejillaDeImagenes {
                id: rejilla
                objectName: "cuadro_opciones"
                anchors.fill: parent
                anchors.leftMargin: vista.alLado ? enunciado.width + Theme.gap : 0
                anchors.topMargin: vista.alLado ? 0 : enunciado.height + Theme.gap
            }
            Template {
                objectName: "opcion"

                Button {
                    id: opcion

                    readonly property rect lugar: rejilla.lugarDe(opcion)

                    objectName: "opciones"
                    x: lugar.x
                    y: lugar.y
                    width: lugar.width
                    height: lugar.height
                    dimColor: Theme.lilac

                    Picture {
                        id: dibujo
                        objectName: "img_opcion"
                        x: 8
                        y: 8
                        width: rejilla.apaisadas ? Math.min(height, 0.6 * parent.width) : parent.width - 2 * x
                        height: parent.height - y - (rejilla.apaisadas ? y : Math.max(y, rejilla.altoRotulo))
                    }
                    Label {
                        objectName: "txt_opcion"
                        anchors { left: rejilla.apaisadas ? dibujo.right : parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 8; rightMargin: 8 }
                        height: rejilla.apaisadas ? parent.height : rejilla.altoRotulo
                        size: rejilla.apaisadas ? 32 : 26
                        bold: true
                        color: opcion.ink
                    }
                }
            }
        }
    }
    PasoDeDibujo { objectName: "draw_manager"; visible: false }
    // In the header's row, which the title has left free.
    Button {
        objectName: "bt_show_image"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.gap }
        height: 80
        icon: Theme.icon("eye")
        textSize: Theme.textBody
    }
}
