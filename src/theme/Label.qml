import QtQuick
import QtQuick.Layouts
import Sondara

// A text that wraps, and shrinks from `size` to `minSize` when its box is too small.
FittedText {
    id: label

    property color color: Theme.ink
    property int align: Text.AlignHCenter
    property int verticalAlign: Text.AlignVCenter

    size: Theme.textBody
    body: glyphs
    Layout.fillWidth: true

    Text {
        id: glyphs
        y: label.verticalAlign === Text.AlignTop ? 0
         : (label.height - contentHeight) / (label.verticalAlign === Text.AlignBottom ? 1 : 2)
        color: label.color
        horizontalAlignment: label.align
    }
}
