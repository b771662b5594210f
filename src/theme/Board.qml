import QtQuick
import QtQuick.Layouts
import Sondara

// Content of a fixed size, scaled as a whole to the room there is.
Item {
    id: board

    default property alias content: zoom.data
    property real boardWidth: 600
    property real boardHeight: 600
    property real maxScale: 4

    Layout.fillWidth: true
    Layout.fillHeight: true

    Zoom {
        id: zoom
        x: (board.width - width * scale) / 2
        y: (board.height - height * scale) / 2
        width: board.boardWidth
        height: board.boardHeight
        scale: Math.max(0.01, Math.min(board.maxScale, board.width / width, board.height / height))
    }
}
