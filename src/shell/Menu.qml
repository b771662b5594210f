import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    anchors.fill: parent

    // A tile with its icon over its label.
    component Entrada: Button {
        id: entrada

        property string glyph

        color: Theme.violet
        textSize: Theme.textBody
        padding: 8
        implicitHeight: 124
        labelTop: 60
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Picture { source: Theme.icon(entrada.glyph); x: (parent.width - width) / 2; y: 16; width: 48; height: 48 }
    }

    Picture {
        id: logo
        source: "graphics/ui/logo_sondara"
        x: Theme.landscape ? mascota.x + (mascota.width - width) / 2 : (parent.width - width) / 2
        y: Theme.landscape ? Theme.margin : 64
        width: Theme.landscape ? 400 : 440
        height: width * 170 / 480
    }
    IconButton {
        objectName: "bt_informacion"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        glyph: "info"
        color: "transparent"
        ink: Theme.lilac
        iconSize: 48
    }
    Mascota {
        id: mascota
        x: Theme.landscape ? 2 * Theme.margin : entradas.x
        y: logo.y + logo.height + Theme.gap
        width: Theme.landscape ? entradas.x - 2 * x : entradas.width
        height: (Theme.landscape ? parent.height : entradas.y) - y - Theme.gap
    }
    GridLayout {
        id: entradas
        x: Theme.landscape ? parent.width - width - 2 * Theme.margin : (parent.width - width) / 2
        y: Theme.landscape ? (parent.height - height) / 2 + Theme.margin : parent.height - height - 1.5 * Theme.margin
        width: Theme.landscape ? 460 : Math.min(600, parent.width - 3 * Theme.margin)
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Button {
            objectName: "bt_jugar"
            icon: Theme.icon("play")
            iconSize: 56
            color: Theme.yellow
            radius: Theme.radiusCard
            textSize: Theme.textDisplay
            implicitHeight: 132
            Layout.columnSpan: 2
            Layout.fillWidth: true
        }
        Entrada {
            objectName: "bt_retos"
            glyph: "trophy"
            color: Theme.teal

            Picture { objectName: "icono_nivel"; x: parent.width - width - 10; y: 10; width: 48; height: 48 }
        }
        Entrada { objectName: "bt_personalizados"; glyph: "edit"; color: Theme.teal }
        Entrada { objectName: "bt_opciones"; glyph: "settings" }
        Entrada { objectName: "bt_creditos"; glyph: "star" }
    }
    Dialog {
        objectName: "informacion_extra"
        visible: false
        cardWidth: 900

        ScrollLabel { objectName: "txt_extra"; align: Text.AlignLeft }
        Button { objectName: "bt_cerrar_informacion"; Layout.fillWidth: true }
    }
    PreguntarEdad {}
}
