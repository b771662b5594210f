import QtQuick
import QtQuick.Layouts
import Sondara

// The picture of a Pagina. Upright it takes the height that the text leaves; turned, it stands beside the text.
Item {
    id: lamina

    default property alias contenido: marco.data
    required property Pagina pagina

    readonly property bool ocupada: marco.visibleChildren.length > 0
    readonly property real aumento: Theme.landscape ? 1.25 : 1.4
    // Enlarged up to a third of the card; what is wider than that by itself shrinks only a little.
    readonly property real ancho: Math.max(230, 0.9 * marco.implicitWidth, Math.min(aumento * marco.implicitWidth, pagina.width / 3))
    readonly property real anchoAlLado: ocupada && Theme.landscape ? ancho + Theme.margin : 0
    readonly property real altoMinimo: Math.max(200, marco.Layout.minimumHeight)
    readonly property real altoLibre: Array.from(parent.visibleChildren).reduce(
        (libre, otro) => libre - parent.spacing - (otro.anchoAlLado === undefined ? altoDe(otro) : 0),
        pagina.scroll.height - Theme.gap)

    function altoDe(item) {
        const pedido = item.Layout.preferredHeight
        return Math.min(pedido < 0 ? item.implicitHeight : pedido, item.Layout.maximumHeight)
    }

    Layout.preferredHeight: ocupada && !Theme.landscape
                            ? Math.floor(Math.min(aumento * marco.implicitHeight, Math.max(altoMinimo, altoLibre))) + Theme.gap : 0
    Layout.fillWidth: true

    ColumnLayout {
        id: marco
        parent: Theme.landscape ? lamina.pagina.tarjeta : lamina
        visible: lamina.visible
        x: Theme.landscape ? Theme.margin : 0
        y: Theme.landscape ? Theme.gap : Theme.gap / 2
        width: Theme.landscape ? lamina.ancho : lamina.width
        height: parent.height - 2 * y
    }
}
