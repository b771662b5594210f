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
    pieceView: view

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
        // One that has not been in view yet takes the room measured for it, and is laid out once it is.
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
                        property string pending
                        property size measured
                        readonly property bool laidOut: pieza.text.length > 0
                        readonly property real contentWidth: laidOut ? pieza.contentWidth : measured.width
                        readonly property bool inView: trozos.y + trozo.y < view.contentY + view.height && trozos.y + trozo.y + trozo.height > view.contentY

                        function layOut() {
                            if (inView && pending.length > 0) {
                                pieza.text = pending
                                pending = ""
                            }
                        }

                        width: pieza.width
                        height: laidOut ? pieza.contentHeight : measured.height
                        onInViewChanged: layOut()
                        onPendingChanged: layOut()

                        // The software renderer would cut the faint edges of the letters at the ends of each
                        // piece, which the whole text keeps: there the piece's letters are drawn for it.
                        Letters {
                            id: letras
                            parent: trozo.inView ? trozo : null
                            width: pieza.width
                            height: pieza.height
                            text: pieza

                            Text {
                                id: pieza
                                visible: !letras.draws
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
    }
    ScrollMark { view: view }
}
