import QtQuick
import QtQuick.Layouts
import Sondara

// A white card of reading over its buttons, which stand in a row when the screen is turned.
Item {
    id: pagina

    default property alias lectura: scroll.content
    property alias botones: botonera.data
    property alias scroll: scroll
    property alias spacing: scroll.spacing
    property alias tarjeta: tarjeta
    // For a card that needs the whole height more than the whole width.
    property bool botonesAlLado: false
    readonly property bool enFila: Theme.landscape && !botonesAlLado
    // What a Lamina takes from the left of the card.
    readonly property real sangria: Math.max(0, ...Array.from(scroll.column.children, hijo => hijo.anchoAlLado ?? 0))

    anchors.fill: parent

    Card {
        id: tarjeta
        width: pagina.botonesAlLado ? botonera.x - Theme.margin : pagina.width
        height: pagina.botonesAlLado ? pagina.height : botonera.y - Theme.gap

        Scroll {
            id: scroll
            anchors { fill: parent; margins: 8; leftMargin: 8 + pagina.sangria; topMargin: 12; bottomMargin: 12 }
            padding: Theme.gap
            centered: true
        }
    }
    GridLayout {
        id: botonera
        x: pagina.width - width
        y: (pagina.height - height) / (pagina.botonesAlLado ? 2 : 1)
        width: pagina.botonesAlLado ? 372 : pagina.width
        height: pagina.enFila ? 96 : implicitHeight
        flow: pagina.enFila ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: 12
        columnSpacing: 12
    }
}
