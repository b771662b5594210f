import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

// The question over its options. Turned, it stands beside them, unless they need several columns to be all in sight.
Item {
    id: panel

    property bool opcionesGraficas: false
    property bool revelaRespuesta: false

    readonly property int cantidad: Math.max(1, opciones.visibleChildren.length)
    readonly property int columnas: !Theme.landscape ? 1 : opcionesGraficas ? cantidad : cantidad > 4 ? 2 : 1
    readonly property bool alLado: Theme.landscape && columnas === 1

    anchors.fill: parent

    ColumnLayout {
        id: enunciado
        width: panel.alLado ? panel.width * 0.46 : panel.width
        height: panel.height * (panel.alLado ? 1 : imagen.visible ? 0.5 : panel.cantidad > 4 ? 0.3 : panel.cantidad > 2 ? 0.36 : 0.48)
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
        x: (panel.alLado ? enunciado.width + Theme.margin : 0) - padding
        y: panel.alLado ? 0 : enunciado.height + Theme.gap
        width: panel.width - x + padding
        height: panel.height - y
        centered: Theme.landscape

        GridLayout {
            // The height that an option may take without making the list scroll.
            readonly property real parte: Math.floor((lista.height + rowSpacing) / Math.ceil(panel.cantidad / columns) - rowSpacing)

            id: opciones
            objectName: "cuadro_opciones"
            columns: panel.columnas
            rowSpacing: Theme.landscape || panel.cantidad > 4 ? 12 : Theme.gap
            columnSpacing: 12
        }
    }
    Template {
        objectName: "opcion"

        Button {
            objectName: "opciones"
            textSize: opciones.parte >= 140 ? 32 : Theme.textBody
            iconSize: Math.min(width, height) - 32
            dims: !panel.revelaRespuesta
            dimColor: Theme.lilac
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            // A long option shrinks its text a little before it makes the list scroll.
            Layout.preferredHeight: Math.max(Theme.control, 0.7 * implicitHeight, Math.min(opciones.parte, panel.opcionesGraficas ? 320 : 230))
        }
    }
}
