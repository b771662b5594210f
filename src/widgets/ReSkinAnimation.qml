import QtQuick
import Sondara

// Holds the pictures of a character, and names the sheet under "Characters/" that they are drawn with.
Control {
    property string spriteSheetName

    kind: "skin"
}
