import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

Item {
    anchors.fill: parent

    Header {
        id: header

        IconButton { objectName: "bt_regresar"; glyph: "back" }
        Item { Layout.fillWidth: true }
        BotonFavorito {}
    }
    Item {
        objectName: "Levelmap"
        anchors.fill: parent

        Title { objectName: "txt_title"; x: 112; y: header.y; width: parent.width - 2 * x; height: header.height; size: Theme.textTitle }
        Label {
            id: cuenta
            objectName: "text_completadas"
            y: header.y + header.height + 4
            width: parent.width
            bold: true
            color: Theme.yellow
        }
        Scroll {
            id: scroll
            anchors { left: parent.left; right: parent.right; top: cuenta.bottom; bottom: parent.bottom; margins: 4; topMargin: Theme.gap }

            CellGrid {
                id: rejilla
                objectName: "content"
                cell: Qt.size(96, 100)
                room: scroll.width - 2 * scroll.padding
                bottomPadding: Theme.margin
            }
        }
        Template {
            objectName: "button_template"

            BotonNivel { width: rejilla.cell.width; height: rejilla.cell.height }
        }
    }
    // The board of a riddle (PartidaAdivinanzas) is made in here the first time that it is shown.
    Item {
        objectName: "Game"
        readonly property real arriba: header.y
        readonly property real alto: header.height
        anchors.fill: parent
    }
    Aviso { objectName: "aviso_favoritos" }
}
