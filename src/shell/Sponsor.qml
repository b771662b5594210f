import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    anchors.fill: parent

    Header {
        id: header

        Title { objectName: "txt_title"; color: Theme.lilac }
    }
    Item {
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: continuar.top; bottomMargin: Theme.gap }

        Button {
            objectName: "bt_link_area"
            anchors.centerIn: parent
            width: parent.width
            height: anuncio.implicitHeight + 2 * Theme.gap + lip
            color: Theme.white
            radius: Theme.radiusCard

            GridLayout {
                id: anuncio
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * x
                columns: Theme.landscape ? 2 : 1
                rowSpacing: Theme.margin
                columnSpacing: Theme.margin

                Picture {
                    objectName: "game_icon"
                    Layout.preferredWidth: Theme.landscape ? 560 : anuncio.width
                    Layout.preferredHeight: Layout.preferredWidth * 9 / 16
                }
                ColumnLayout {
                    spacing: 12

                    Label { objectName: "txt_title_app"; size: Theme.textHeading; bold: true; color: Theme.purple }
                    Label { objectName: "txt_info_app" }
                    Card {
                        color: Theme.teal
                        radius: height / 2
                        implicitWidth: 160
                        implicitHeight: 64
                        Layout.alignment: Qt.AlignHCenter
                        Layout.margins: 8

                        Picture { source: Theme.icon("download"); anchors { fill: parent; margins: 12 } }
                    }
                }
            }
        }
    }
    Button {
        id: continuar
        objectName: "bt_continue"
        labelName: "txt_continue"
        visible: false
        anchors { bottom: parent.bottom; margins: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.landscape ? 420 : header.width
        height: 96
        color: Theme.yellow
    }
}
