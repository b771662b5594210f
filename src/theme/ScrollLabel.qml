import QtQuick
import QtQuick.Layouts
import Sondara

// A label for a text of any length: it shrinks a little, and then scrolls.
FittedText {
    id: label

    property color color: Theme.ink
    property int align: Text.AlignHCenter
    property int verticalAlign: Text.AlignVCenter

    size: Theme.textBody
    minSize: Math.min(size, 24)
    gutter: 20
    body: glyphs
    Layout.fillWidth: true
    Layout.fillHeight: true
    onTextChanged: view.contentY = 0

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: glyphs.contentHeight
        interactive: contentHeight > height + 1
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: glyphs
            x: label.align === Text.AlignHCenter ? label.gutter / 2 : 0
            y: label.verticalAlign === Text.AlignTop ? 0 : Math.max(0, (label.height - contentHeight) / 2)
            color: label.color
            horizontalAlignment: label.align
        }
    }
    ScrollMark { view: view }
}
