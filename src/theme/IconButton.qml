import QtQuick
import Sondara

// A small square button with one of the control icons.
Button {
    property string glyph

    icon: glyph ? Theme.icon(glyph) : ""
    color: Theme.violet
    implicitWidth: 76
    implicitHeight: 80
}
