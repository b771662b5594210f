import QtQuick
import QtQuick.Layouts
import Sondara

// A column that scrolls when it is taller than its room.
Flickable {
    id: view

    default property alias content: column.data
    property alias column: column
    property alias spacing: column.spacing
    property real padding: 12
    // Content that fits stands in the middle instead of at the top.
    property bool centered: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height + 1
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: view.padding
        y: view.centered ? Math.max(0, (view.height - height) / 2) : 0
        width: view.width - 2 * view.padding
        spacing: Theme.gap
    }
    ScrollMark { parent: view; view: view }
}
