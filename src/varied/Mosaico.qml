import QtQuick
import QtQuick.Layouts
import Sondara

// Equal tiles in centred rows, as large as the room allows. A tile keeps its place when others are hidden.
Item {
    id: mosaico

    default property Component ficha
    property int total
    property int columnas
    property size maximo: Qt.size(340, 280)

    readonly property int filas: Math.ceil(total / columnas)
    readonly property real pasoX: Math.floor(Math.min(maximo.width, (width + Theme.gap) / columnas))
    readonly property real pasoY: Math.floor(Math.min(maximo.height, (height + Theme.gap) / filas))

    Layout.fillWidth: true
    Layout.fillHeight: true

    data: Repeater {
        model: mosaico.total

        Loader {
            readonly property int puesto: index
            readonly property int fila: index / mosaico.columnas
            readonly property int enLaFila: Math.min(mosaico.columnas, mosaico.total - fila * mosaico.columnas)

            x: (mosaico.width + Theme.gap) / 2 + (index % mosaico.columnas - enLaFila / 2) * mosaico.pasoX
            y: (mosaico.height + Theme.gap) / 2 + (fila - mosaico.filas / 2) * mosaico.pasoY
            width: mosaico.pasoX - Theme.gap
            height: mosaico.pasoY - Theme.gap
            sourceComponent: mosaico.ficha
        }
    }
}
