import QtQuick
import QtQuick.Layouts
import Sondara

// Tells what a swipe in one direction answers.
ColumnLayout {
    id: pista

    property string hacia: "right"
    property color color: Theme.aqua
    property alias label: texto

    spacing: 4

    Card {
        color: pista.color
        radius: width / 2
        implicitWidth: 84
        implicitHeight: 84
        Layout.alignment: Qt.AlignHCenter

        Picture { source: Theme.icon("arrow_" + pista.hacia); color: Theme.deep; anchors { fill: parent; margins: Theme.gap } }
    }
    Label { id: texto; size: Theme.textButton; bold: true; color: pista.color }
}
