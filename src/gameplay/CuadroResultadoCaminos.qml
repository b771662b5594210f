import QtQuick
import QtQuick.Layouts
import Sondara

// One answer on the result page: the picture chosen and what it says about the player.
Box {
    readonly property real margen: 12

    color: Theme.mist
    radius: Theme.radius
    implicitHeight: Math.max(imagen.height, lectura.implicitHeight) + 2 * margen
    Layout.fillWidth: true

    Picture { id: imagen; objectName: "img_resultado"; x: margen; y: margen; width: 128; height: 128 }
    Label {
        id: lectura
        objectName: "txt_lectura"
        anchors { fill: parent; margins: margen; leftMargin: imagen.width + margen + Theme.gap }
        size: Theme.landscape ? 26 : 24
        align: Text.AlignLeft
    }
}
