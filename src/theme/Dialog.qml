import QtQuick
import QtQuick.Layouts
import Sondara

// A white card in the middle of a modal layer, as tall as the column of its content.
Modal {
    id: dialog

    default property alias content: column.data
    property alias cardName: column.objectName
    property real cardWidth: Theme.landscape ? 760 : 640

    Card {
        anchors.centerIn: parent
        width: Math.min(dialog.cardWidth, dialog.width - 2 * Theme.margin)
        height: Math.min(column.implicitHeight + 2 * Theme.margin, dialog.height - 2 * Theme.margin)

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap
        }
    }
}
