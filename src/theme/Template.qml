import QtQuick
import Sondara

// Holds one item that a controller makes as many times as it needs.
Control {
    default property Component component

    kind: "template"
    visible: false
}
