import QtQuick
import QtQuick.Layouts
import Sondara

// The user level. Other content goes under its bar.
Card {
    default property alias content: columna.data

    objectName: "userLevel"
    color: Theme.night
    implicitHeight: 188
    Layout.fillWidth: true

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        Picture { objectName: "image_level"; Layout.preferredWidth: 156; Layout.preferredHeight: 156 }
        ColumnLayout {
            id: columna
            spacing: 12

            RowLayout {
                spacing: 12

                Label { objectName: "text_name_user_level"; size: Theme.textHeading; bold: true; wraps: false; color: Theme.white; align: Text.AlignLeft }
                Card {
                    color: Theme.yellow
                    radius: height / 2
                    implicitWidth: Math.max(implicitHeight, nivel.implicitWidth + 28)
                    implicitHeight: 48

                    Label { id: nivel; objectName: "text_level"; anchors.fill: parent; bold: true; wraps: false }
                }
            }
            Bar { objectName: "slider_bar_level"; track: Theme.purple; Layout.fillWidth: true }
        }
    }
}
