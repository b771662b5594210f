import QtQuick
import Sondara

// The first screen shows one before any layout, so it leaves them unread: one in a layout is told to fill it.
Control {
    id: bar

    property real value: 0
    property color color: Theme.aqua
    property color track: Theme.night

    kind: "slider"
    implicitHeight: 22

    Box { anchors.fill: parent; radius: height / 2; color: bar.track }
    Box {
        visible: bar.value > 0
        width: height + (bar.width - height) * Math.min(1, bar.value)
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
