import QtQuick
import QtQuick.Layouts
import Sondara

// The mascot and its speech bubble: over its head, or at its side where the room is wide.
Item {
    id: mascota

    property int textSize: Theme.textBody
    readonly property bool apilada: height > 0.72 * width

    Layout.fillWidth: true
    Layout.fillHeight: true

    Picture {
        id: host
        objectName: "host"
        x: mascota.apilada ? (mascota.width - width) / 2 : 0
        y: mascota.apilada ? bocadillo.y + bocadillo.height + Theme.margin : (mascota.height - height) / 2
        width: height * 5 / 6
        height: Math.min(420, mascota.apilada ? mascota.height - bocadillo.height - Theme.margin
                                              : Math.min(mascota.height, 0.54 * mascota.width))
    }
    Box {
        x: (mascota.apilada ? host.x + host.width * 0.8 : bocadillo.x + 4) - width / 2
        y: bocadillo.y + (mascota.apilada ? bocadillo.height - 4 : bocadillo.height / 2) - height / 2
        width: 34
        height: 34
        radius: 5
        rotation: 45
        color: Theme.white
    }
    Card {
        id: bocadillo
        x: mascota.apilada ? 0 : host.width + Theme.margin
        y: mascota.apilada ? Math.max(0, (mascota.height - height - Theme.margin - 420) / 2) : (mascota.height - height) / 2
        width: mascota.width - x
        height: Math.min(mascota.height, Math.max(110, frase.implicitHeight + 2 * Theme.gap))

        Label {
            id: frase
            objectName: "txt_comentario"
            anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
            size: mascota.textSize
        }
    }
}
