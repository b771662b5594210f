import QtQuick
import Sondara

// Fills the window with a canvas of at least 600 × 1040 units, or 1040 × 600 in landscape.
Item {
    id: root

    property bool landscapeForced: false
    readonly property bool wide: width > height
    readonly property bool landscape: wide || landscapeForced
    readonly property real usedHeight: landscape && !wide ? width * 600 / 1040 : height

    anchors.fill: parent
    onLandscapeChanged: Theme.landscape = landscape
    Component.onCompleted: {
        Theme.landscape = landscape
        Theme.overlay = overlay
    }

    Zoom {
        objectName: "canvas"
        clip: root.usedHeight < root.height
        y: (root.height - root.usedHeight) / 2
        scale: Math.max(0.01, Math.min(root.width / (root.landscape ? 1040 : 600),
                                       root.usedHeight / (root.landscape ? 600 : 1040)))
        width: root.width / scale
        height: root.usedHeight / scale

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.purple }
                GradientStop { position: 1; color: Theme.deep }
            }
        }
        Item { objectName: "page"; anchors.fill: parent }
        Item { id: overlay; objectName: "overlay"; anchors.fill: parent }
    }
}
