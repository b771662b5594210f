import QtQuick
import Sondara

// Darkens what lies under it and keeps all input from it.
Tappable {
    // The back key, when this is the top layer of the overlay.
    signal dismissed

    kind: "modal"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }
}
