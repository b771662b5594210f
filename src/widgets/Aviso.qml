import QtQuick
import QtQuick.Layouts
import Sondara

// A notice bar, at rest just above the top edge. It leaves the header's outer buttons in sight.
Item {
    id: aviso

    property color color: Theme.teal
    property string glyph: "star"
    readonly property bool floats: true

    visible: false
    x: (parent.width - width) / 2
    y: -height
    width: Math.min(520, parent.width - 2 * (Theme.margin + 84))
    height: 104

    Card {
        anchors { fill: parent; topMargin: 12 }
        radius: Theme.radius
        color: aviso.color

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

            Picture { objectName: "img_simbolo"; source: Theme.icon(aviso.glyph); Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
            Title { objectName: "txt_descripcion"; size: Theme.textBody }
        }
    }
}
