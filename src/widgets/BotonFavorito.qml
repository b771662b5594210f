import QtQuick
import Sondara

// The star is white or black, so its ground lies between the two.
IconButton {
    objectName: "bt_favoritos"
    glyph: "star"
    iconSize: 48
    color: Theme.orchid
    dims: false
}
