import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

// The question over its options, or beside them when the screen is turned.
Item {
    id: panel

    property bool opcionesGraficas: false
    property bool revelaRespuesta: false

    anchors.fill: parent

    ColumnLayout {
        id: enunciado
        width: Theme.landscape ? panel.width * 0.46 : panel.width
        height: Theme.landscape ? panel.height
              : Math.max(panel.height * (imagen.visible ? 0.5 : opciones.children.length > 4 ? 0.26 : 0.36), Math.min(implicitHeight, panel.height * 0.5))
        spacing: Theme.gap

        CuadroPregunta { Layout.fillHeight: !imagen.visible; label.size: imagen.visible ? Theme.textButton : Theme.textHeading }
        Card {
            id: imagen
            objectName: "cont_img_extra_question"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { objectName: "img_extra_question"; anchors { fill: parent; margins: Theme.gap } }
        }
    }
    Scroll {
        id: lista
        objectName: "scroll_opciones"
        x: (Theme.landscape ? enunciado.width + Theme.margin : 0) - padding
        y: Theme.landscape ? 0 : enunciado.height + Theme.margin
        width: panel.width - x + padding
        height: panel.height - y
        centered: Theme.landscape

        ColumnLayout {
            // The height that an option may take without making the list scroll.
            readonly property real parte: Math.floor((lista.height + spacing) / Math.max(1, visibleChildren.length) - spacing)

            id: opciones
            objectName: "cuadro_opciones"
            spacing: Theme.landscape ? 10 : Theme.gap
        }
    }
    Template {
        objectName: "opcion"

        Button {
            objectName: "opciones"
            textSize: Theme.textBody
            iconSize: height - 32
            dims: !panel.revelaRespuesta
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(implicitHeight, Math.min(panel.opcionesGraficas ? 240 : 124, parent.parte))
        }
    }
}
