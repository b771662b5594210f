import QtQuick
import QtQuick.Layouts
import Sondara

// A white card of reading with its buttons under it, or beside it when the screen is turned.
Item {
    id: pagina

    default property alias lectura: scroll.content
    property alias botones: columna.data
    property alias scroll: scroll
    property alias spacing: scroll.spacing

    anchors.fill: parent

    Card {
        width: Theme.landscape ? pagina.width - columna.width - Theme.margin : pagina.width
        height: Theme.landscape ? pagina.height : columna.y - Theme.margin

        Scroll {
            id: scroll
            anchors { fill: parent; margins: 8; topMargin: Theme.gap; bottomMargin: Theme.gap }
            padding: Theme.gap
            centered: true
        }
    }
    ColumnLayout {
        id: columna
        x: pagina.width - width
        y: pagina.height - height
        width: Theme.landscape ? 372 : pagina.width
        spacing: 12
    }
}
