pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#260939"
    readonly property color deep: "#360E52"
    readonly property color purple: "#52167C"
    readonly property color violet: "#7B3DB0"
    readonly property color orchid: "#A35BDB"
    readonly property color lilac: "#E9DDF7"
    readonly property color mist: "#F5F0FB"
    readonly property color yellow: "#F3D200"
    readonly property color teal: "#007684"
    readonly property color aqua: "#32C5C8"
    readonly property color green: "#2E7D32"
    readonly property color lime: "#CFEB69"
    readonly property color red: "#C62F3E"
    readonly property color blue: "#1B6FB5"
    readonly property color coral: "#FF7A70"
    readonly property color white: "#FFFFFF"
    readonly property color ink: "#2A1238"
    readonly property color muted: "#6B5A7A"
    // A disabled button and its label, on purple and on white alike.
    readonly property color ghost: "#38B9A3D3"
    readonly property color faint: "#A08DB8"
    readonly property color scrim: "#C0160422"

    readonly property int textSmall: 22
    readonly property int textBody: 28
    readonly property int textButton: 30
    readonly property int textHeading: 36
    readonly property int textTitle: 44
    readonly property int textDisplay: 56
    readonly property int textHuge: 96

    readonly property real radiusSmall: 14
    readonly property real radius: 22
    readonly property real radiusCard: 30
    readonly property real margin: 24
    readonly property real gap: 16
    // The least that a finger can be asked to hit, and the height of a usual button.
    readonly property real touch: 72
    readonly property real control: 84

    // Kept up to date by Root.
    property bool landscape: false
    property Item overlay

    function icon(name) {
        return "graphics/ui/icons/" + name
    }

    // White or dark, whichever reads better on a colour.
    function inkOn(ground) {
        const luminance = 0.2126 * Math.pow(ground.r, 2.2) + 0.7152 * Math.pow(ground.g, 2.2)
                        + 0.0722 * Math.pow(ground.b, 2.2)
        return luminance > 0.2 ? ink : white
    }
}
