import QtQuick
import Sondara

// In the same place on the intro and the loading screen, so that one runs into the other.
Picture {
    source: "graphics/ui/logo_kelvaro"
    anchors.centerIn: parent
    width: 462
    height: 165
}
