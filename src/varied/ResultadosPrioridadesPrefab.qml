import QtQuick
import QtQuick.Layouts
import Sondara

// Five ranked rows, the first in yellow; five columns when the screen is turned.
GridLayout {
    columns: Theme.landscape ? 5 : 1
    rowSpacing: 6
    columnSpacing: 8
    Layout.fillHeight: false
    Layout.topMargin: Theme.landscape ? 4 : 12

    Repeater {
        model: 5

        Card {
            id: puesto

            readonly property real lado: Theme.landscape ? 100 : height - 8

            implicitHeight: Theme.landscape ? 264 : 94
            radius: Theme.radiusSmall
            color: index === 0 ? Theme.yellow : Theme.mist
            Layout.fillWidth: true

            Picture {
                objectName: "list_images_izq"
                x: Theme.landscape ? (puesto.width - width) / 2 : 4
                y: Theme.landscape ? 8 : 4
                width: puesto.lado
                height: width
            }
            Label {
                objectName: "list_text"
                anchors.centerIn: parent
                width: puesto.width - 2 * (Theme.landscape ? 4 : puesto.lado + Theme.margin)
                height: Theme.landscape ? 38 : 56
                align: Theme.landscape ? Text.AlignHCenter : Text.AlignLeft
                size: Theme.textHeading
                wraps: false
                bold: true
            }
            Picture {
                objectName: "list_images_der"
                x: Theme.landscape ? (puesto.width - width) / 2 : puesto.width - width - 4
                y: puesto.height - height - (Theme.landscape ? 8 : 4)
                width: puesto.lado
                height: width
            }
        }
    }
}
