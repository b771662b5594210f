import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    anchors.fill: parent

    Header {
        id: cabecera

        IconButton { objectName: "bt_regresar"; glyph: "back" }
        Title { objectName: "txt_titulo"; visible: !barra.visible }
        Bar {
            id: barra
            objectName: "barra_tiempo"
            implicitHeight: 26
            color: value < 0.25 ? Theme.coral : Theme.aqua
            Layout.fillWidth: true
            Layout.leftMargin: 12
        }
        Title { id: paginacion; objectName: "txt_paginacion"; align: Text.AlignRight; Layout.fillWidth: false; Layout.preferredWidth: 112 }
        BotonFavorito { id: estrella }
        // Keeps the title in the middle when nothing stands on its right.
        Item { visible: !estrella.visible && !paginacion.visible; implicitWidth: estrella.implicitWidth }
    }
    Item {
        anchors { top: cabecera.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; topMargin: Theme.gap }

        Pagina {
            id: portada
            objectName: "instruccionesTest"

            Lamina {
                pagina: portada

                Picture { objectName: "img_test"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.fillWidth: true; Layout.fillHeight: true }
            }
            Label { objectName: "txt_instrucciones"; size: Theme.textButton }

            botones: Button { objectName: "bt_continuar"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
        }
        // The slot menu, the editor and the player are made beside it when they are first shown.
    }
    Aviso { objectName: "aviso_favoritos" }
}
