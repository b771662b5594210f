import QtQuick
import Sondara

// A level's button on the map: it looks as the theme's Button with a label alone, and has fewer bindings,
// since the map holds ninety. No level is ever disabled, so it has no dimmed look.
Tappable {
    id: boton

    property string text
    // Written by the code with the text; a number has no markup either way.
    property bool plain: false
    property color color: Theme.teal
    readonly property color ink: Theme.inkOn(color)
    readonly property real lip: 6

    Box {
        y: boton.lip
        width: boton.width
        height: boton.height - boton.lip
        radius: Theme.radius
        color: Qt.tint(boton.color, Qt.rgba(0.15, 0.03, 0.25, 0.3 * boton.color.a))
    }
    Box {
        id: cara
        y: boton.down ? boton.lip - 1 : 0
        width: boton.width
        height: boton.height - boton.lip
        radius: Theme.radius
        color: boton.down ? Qt.darker(boton.color, 1.08) : boton.color

        // Only a number, which always fits: a plain text, drawn as a label would draw it.
        Text {
            x: 4
            y: 4 + (cara.height - 8 - contentHeight) / 2
            width: cara.width - 8
            text: boton.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: boton.ink
            font { family: "Nunito"; pixelSize: Theme.textHeading; weight: Font.ExtraBold; hintingPreference: Font.PreferNoHinting }
        }
    }
}
