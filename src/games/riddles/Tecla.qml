import QtQuick
import Sondara
import "../frame"

// Takes its size from the `tecla` of the row or grid that holds it.
Item {
    id: pieza

    property int aspecto: 1
    readonly property size medida: parent?.tecla ?? Qt.size(0, 0)
    readonly property bool fija: aspecto === 3

    objectName: "tecla"
    width: !fija ? medida.width : boton.text === " " ? 2 * Theme.gap : Theme.gap
    height: medida.height

    Casilla {
        objectName: "casilla"
        visible: pieza.aspecto === 1 || pieza.aspecto === 2
        anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
        radius: Theme.radiusSmall
        borderColor: pieza.aspecto === 2 ? Theme.yellow : Theme.orchid
    }
    Label { objectName: "txt_fija"; visible: pieza.fija; anchors.fill: parent; text: boton.text; size: Theme.textHeading; bold: true }
    Ficha {
        id: boton
        objectName: "button"
        visible: pieza.aspecto === 0
        // Only the tiles of a solved answer are locked.
        color: enabled ? Theme.white : Theme.lime
        dims: false
        inset: 3
        padding: 0
        radius: Theme.radiusSmall
        textSize: Math.min(height * 0.52, width * 0.75)

        Label {
            objectName: "txt_asterisco"
            x: parent.width - width - 3
            y: -2
            width: 14
            size: 20
            bold: true
            color: boton.ink
        }
    }
}
