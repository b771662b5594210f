import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Pagina {
    id: hoja

    visible: false

    // Each line brings its own spacing, so that one left empty takes no room.
    component Linea: Label {
        Layout.preferredHeight: text === "" ? 0 : implicitHeight + (Theme.landscape ? 8 : Theme.gap)
    }

    spacing: 0

    Linea { objectName: "txt_titulo_resultado"; size: Theme.textHeading; bold: true; color: Theme.purple }
    Lamina {
        pagina: hoja

        Picture {
            objectName: "img_resultados"
            source: "graphics/Tests/Generico/resultado2"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { objectName: "img_results"; visible: false; anchors.fill: parent }
        }
    }
    Linea {
        // One large figure in place of a description.
        property bool cifra: false

        objectName: "txt_descripcion_resultado"
        bold: cifra
        wraps: !cifra
        color: cifra ? Theme.teal : Theme.ink
        Layout.maximumHeight: cifra ? (Theme.landscape ? 150 : 220) : Number.POSITIVE_INFINITY
    }
    Linea { objectName: "txt_your_score"; size: Theme.textHeading; bold: true; color: Theme.purple }
    Linea { objectName: "txt_best_score"; size: Theme.textButton; bold: true; color: Theme.teal }

    botones: [
        Button { objectName: "bt_mostrar_resultados_extra"; icon: Theme.icon("list"); color: Theme.violet; textSize: Theme.textBody; Layout.fillWidth: true; Layout.fillHeight: true },
        Button { objectName: "bt_compartir"; icon: Theme.icon("share"); Layout.fillWidth: true; Layout.fillHeight: true },
        RowLayout {
            spacing: 12

            IconButton { objectName: "bt_highscore_resultados"; glyph: "trophy"; implicitWidth: Theme.control; implicitHeight: 96 }
            IconButton { objectName: "bt_reiniciar"; visible: false; glyph: "restart"; implicitWidth: Theme.control; implicitHeight: 96 }
            Button { objectName: "bt_salir"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
        }
    ]
}
