import QtQuick
import Sondara

// A button that is a picture with its name under it.
Button {
    id: ficha

    property alias dibujo: imagen.source
    property alias tinte: imagen.color
    property alias rotulo: nombre.text

    Picture {
        id: imagen
        anchors { fill: parent; margins: 14; bottomMargin: nombre.height + 12 }
    }
    Label {
        id: nombre
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 8 }
        height: 44
        size: ficha.textSize
        bold: true
        wraps: false
        color: ficha.ink
    }
}
