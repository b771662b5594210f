import QtQuick
import Sondara

// A raised button with a label, an icon or both, flat and pale when disabled. Other content goes on its face.
Tappable {
    id: button

    default property alias content: face.data
    property string text
    property alias labelName: label.objectName
    property bool plain: false
    property int textSize: Theme.textButton
    property bool bold: true
    property string icon
    property real iconSize: 40
    property color color: Theme.teal
    property color ink: Theme.inkOn(color)
    // White leaves a colour picture as it is.
    property color iconTint: ink
    property real radius: Theme.radius
    property real padding: Theme.gap
    // Larger where other content stands over the label.
    property real labelTop: 4
    // Off where a disabled button must keep a colour that means something.
    property bool dims: true
    property color dimColor: Theme.ghost
    // Buttons that stand edge to edge look apart by this much on each side, and lose none of their reach.
    property real inset: 0
    readonly property real lip: 6

    readonly property bool dimmed: dims && !enabled
    readonly property real iconRoom: icon && text ? iconSize + 12 : 0

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + iconRoom + 2 * padding + 16)
    implicitHeight: Math.max(Theme.control, text ? label.implicitHeight + 20 + lip : 0)

    Box {
        visible: !button.dimmed
        x: button.inset
        y: button.lip
        width: face.width
        height: button.height - y
        radius: button.radius
        color: Qt.tint(button.color, Qt.rgba(0.15, 0.03, 0.25, 0.3 * button.color.a))
    }
    Box {
        id: face
        x: button.inset
        y: button.down ? button.lip - 1 : button.dimmed ? button.lip / 2 : 0
        width: button.width - 2 * x
        height: button.height - button.lip
        radius: button.radius
        color: button.dimmed ? button.dimColor : button.down ? Qt.darker(button.color, 1.08) : button.color

        Picture {
            visible: button.icon !== ""
            source: button.icon
            color: button.dimmed ? Theme.faint : button.iconTint
            x: button.text ? label.x + (label.width - label.body.contentWidth) / 2 - button.iconRoom
                           : (face.width - width) / 2
            y: (face.height - height) / 2
            width: button.iconSize
            height: button.iconSize
        }
        Label {
            id: label
            visible: button.text !== ""
            x: button.padding + button.iconRoom
            y: button.labelTop
            width: face.width - x - button.padding
            height: face.height - y - 4
            text: button.text
            plain: button.plain
            size: button.textSize
            bold: button.bold
            color: button.dimmed ? Theme.faint : button.ink
        }
    }
}
