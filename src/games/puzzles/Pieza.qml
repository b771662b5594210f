import QtQuick
import Sondara

// A figure of a crossing that can be tapped, standing on its lower edge.
Tappable {
    id: pieza

    property string icon

    Picture {
        source: pieza.icon
        y: pieza.height - height + (pieza.down ? 4 : 0)
        width: pieza.width
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : width
    }
}
