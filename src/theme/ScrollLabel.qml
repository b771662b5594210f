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
    splits: true
    pieceHolder: trozos.item

    Flickable {
        id: view

        readonly property real alto: label.pieces > 0 ? trozos.height : glyphs.contentHeight

        anchors.fill: parent
        contentHeight: alto
        interactive: contentHeight > height + 1
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: glyphs
            x: label.align === Text.AlignHCenter ? label.gutter / 2 : 0
            y: label.verticalAlign === Text.AlignTop ? 0 : Math.max(0, (label.height - view.alto) / 2)
            color: label.color
            horizontalAlignment: label.align
        }
        // A long text is shown in pieces, each in its own text, of which only those in view are in the scene.
        Loader {
            id: trozos
            active: label.pieces > 0
            x: glyphs.x
            y: glyphs.y

            sourceComponent: Column {
                Repeater {
                    model: label.pieces

                    Item {
                        id: trozo

                        property alias text: pieza.text
                        readonly property alias contentWidth: pieza.contentWidth

                        width: pieza.width
                        height: pieza.contentHeight

                        Text {
                            id: pieza
                            parent: trozos.y + trozo.y < view.contentY + view.height && trozos.y + trozo.y + trozo.height > view.contentY ? trozo : null
                            width: glyphs.width
                            color: glyphs.color
                            font: glyphs.font
                            wrapMode: glyphs.wrapMode
                            horizontalAlignment: glyphs.horizontalAlignment
                            textFormat: Text.RichText
                        }
                    }
                }
            }
        }
    }
    ScrollMark { view: view }
}
