import QtQuick
import QtQuick.Layouts
import Sondara

// As many columns of equal cells as `room` holds. Its children take their size from `cell`.
Grid {
    property size cell: Qt.size(120, 120)
    property size gap: Qt.size(Theme.gap, Theme.gap)
    property real room: parent.width

    columns: Math.max(1, Math.floor((room + gap.width) / (cell.width + gap.width)))
    columnSpacing: gap.width
    rowSpacing: gap.height
    Layout.alignment: Qt.AlignHCenter
}
