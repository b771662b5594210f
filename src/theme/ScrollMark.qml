import QtQuick
import Sondara

// Shows, along the right edge of its parent, that a view scrolls and how far it has gone.
Box {
    required property Flickable view

    visible: view.contentHeight > view.height + 1
    x: parent.width - width
    y: Math.max(0, Math.min(1, view.contentY / Math.max(1, view.contentHeight - view.height))) * (view.height - height)
    width: 6
    height: Math.max(40, view.height * view.height / Math.max(1, view.contentHeight))
    radius: 3
    color: Theme.aqua
}
