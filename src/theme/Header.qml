import QtQuick
import QtQuick.Layouts
import Sondara

// The row at the top of a screen: its way out, its title and its tools.
RowLayout {
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
    height: 80
    spacing: 12
}
