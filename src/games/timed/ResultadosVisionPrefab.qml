import QtQuick
import QtQuick.Layouts
import Sondara

Scroll {
    // 1 at the top, 0 at the bottom.
    property real scrollbar: 1

    objectName: "escalera"
    spacing: 10
    contentY: (1 - scrollbar) * Math.max(0, contentHeight - height)
    Layout.fillHeight: false
    // Leaves room for the header, the score lines and the buttons.
    Layout.preferredHeight: Math.min(contentHeight, Theme.overlay.height - (Theme.landscape ? 336 : 556))

    Repeater {
        model: 12

        Card {
            id: peldano

            property bool alcanzado: false

            objectName: "peldano"
            color: alcanzado ? Theme.yellow : Theme.mist
            radius: Theme.radius
            implicitHeight: alcanzado ? 164 : 88
            Layout.fillWidth: true

            Picture {
                id: animal
                objectName: "img_peldano"
                x: 12
                y: 10
                width: 144
                height: peldano.height - 2 * y
            }
            Label {
                objectName: "txt_peldano"
                anchors { fill: parent; margins: 12; leftMargin: animal.x + animal.width + Theme.gap }
                align: Text.AlignLeft
                size: peldano.alcanzado ? Theme.textHeading : Theme.textSmall
                bold: peldano.alcanzado
                color: peldano.alcanzado ? Theme.ink : Theme.muted
            }
        }
    }
}
