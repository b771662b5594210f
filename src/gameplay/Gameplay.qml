import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    anchors.fill: parent

    Item {
        id: cuerpo
        anchors { fill: parent; margins: Theme.margin; topMargin: header.y + header.height + Theme.gap }

        PaginaInstrucciones { objectName: "Instrucciones" }
        Item {
            objectName: "Gameplay"
            visible: false
            anchors.fill: parent

            // In the header's row, where the title stands on the other pages.
            Bar {
                objectName: "barra_tiempo"
                visible: false
                x: 76 + Theme.margin
                y: header.y + (header.height - height) / 2 - cuerpo.y
                width: parent.width - x - (paginacion.visible && paginacion.text ? paginacion.width : 0)
                height: 26
                color: value < 0.25 ? Theme.coral : Theme.aqua
            }
            Repeater {
                model: 5

                Item { objectName: "tipos_de_juego"; visible: false; anchors.fill: parent }
            }
            // Keeps taps from a test that has ended and is sliding away.
            Tappable { objectName: "escudo"; kind: "shield"; visible: false; anchors.fill: parent }
        }
        // The result page is made here when the test ends.
    }
    Header {
        id: header

        IconButton { objectName: "bt_menu"; glyph: "back" }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Title { objectName: "txt_title_test"; anchors.fill: parent }
            Title {
                id: paginacion
                objectName: "txt_paginacion"
                visible: false
                anchors.right: parent.right
                width: Math.max(120, Math.min(implicitWidth + Theme.gap, parent.width))
                height: parent.height
                align: Text.AlignRight
            }
        }
        BotonFavorito {}
        IconButton { objectName: "bt_reportar_errores"; visible: false; glyph: "flag" }
    }
    // Where the answers and the error report are made when they are first needed, below the notices.
    Item { objectName: "capa_resultados_extra"; anchors.fill: parent }
    Item { objectName: "capa_ventana_error"; anchors.fill: parent }
    Aviso { objectName: "aviso_favoritos" }
    Aviso {
        property bool logrado: false

        objectName: "barReto"
        color: logrado ? Theme.green : Theme.red
        glyph: logrado ? "check" : "close"
    }
}
