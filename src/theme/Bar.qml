import QtQuick
import QtQuick.Layouts
import Sondara

Control {
    id: bar

    property real value: 0
    property color color: Theme.aqua
    property color track: Theme.night

    kind: "slider"
    implicitHeight: 22
    Layout.fillWidth: true

    Box { anchors.fill: parent; radius: height / 2; color: bar.track }
    Box {
        visible: bar.value > 0
        width: height + (bar.width - height) * Math.min(1, bar.value)
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
