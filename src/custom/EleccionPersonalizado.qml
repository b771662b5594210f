import QtQuick
import QtQuick.Layouts
import Sondara

GridLayout {
    anchors.fill: parent
    columns: Theme.landscape ? 2 : 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    Repeater {
        model: 6

        Card {
            objectName: "list_botones"
            radius: Theme.radius
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors { fill: parent; margins: 12; leftMargin: 20 }
                spacing: 8

                ScrollLabel { objectName: "txt_ranura"; align: Text.AlignLeft; bold: true; minSize: Theme.textSmall; gutter: 12; color: Theme.purple }
                IconButton { objectName: "list_jugar"; glyph: "play"; color: Theme.yellow }
                IconButton { objectName: "list_editar"; glyph: "edit"; color: Theme.teal }
                // Set apart, since it asks nothing before it wipes the slot.
                IconButton { objectName: "list_eliminar"; glyph: "trash"; color: Theme.lilac; ink: Theme.red; Layout.leftMargin: 8 }
            }
        }
    }
}
