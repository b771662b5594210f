import QtQuick
import QtQuick.Layouts
import Sondara

Scroll {
    id: escalera

    // 1 at the top, 0 at the bottom.
    property real scrollbar: 1

    readonly property real altoAlcanzado: Theme.landscape ? 132 : 164
    // The other rungs share what is left in whole rows, so that the ladder comes to rest with none cut.
    readonly property real resto: Math.max(80, height - altoAlcanzado)
    readonly property int altoPeldano: resto / Math.round(resto / 90) - spacing

    objectName: "escalera"
    spacing: 8
    padding: 10
    centered: true
    contentY: (1 - scrollbar) * Math.max(0, contentHeight - height)
    Layout.preferredWidth: 480
    Layout.preferredHeight: 90 * column.visibleChildren.length

    Repeater {
        model: 12

        Card {
            id: peldano

            property bool alcanzado: false

            objectName: "peldano"
            color: alcanzado ? Theme.yellow : Theme.mist
            radius: Theme.radius
            implicitHeight: alcanzado ? escalera.altoAlcanzado : escalera.altoPeldano
            Layout.fillWidth: true

            Picture {
                id: animal
                objectName: "img_peldano"
                x: 8
                y: 8
                width: height
                height: peldano.height - 2 * y
            }
            Label {
                objectName: "txt_peldano"
                anchors { fill: parent; margins: 6; leftMargin: animal.x + animal.width + Theme.gap }
                align: Text.AlignLeft
                size: peldano.alcanzado ? Theme.textHeading : Theme.textBody
                bold: peldano.alcanzado
            }
        }
    }
}
