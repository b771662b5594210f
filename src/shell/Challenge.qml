import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    anchors.fill: parent

    Header {
        id: header

        IconButton { objectName: "bt_menu"; glyph: "home" }
        Title { objectName: "txt_title"; size: Theme.textTitle }
        IconButton { objectName: "bt_ranking"; glyph: "trophy" }
    }
    GridLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: header.y + header.height + Theme.gap }
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.margin

        PanelNivel {
            Layout.preferredWidth: 1

            Label { objectName: "txt_ranking"; wraps: false; color: Theme.lilac; align: Text.AlignLeft }
        }
        ColumnLayout {
            spacing: Theme.gap
            Layout.rowSpan: Theme.landscape ? (recuperar.visible ? 3 : 2) : 1
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: Theme.landscape

            Repeater {
                model: 2

                Button {
                    id: reto

                    property bool cumplido: false

                    objectName: "list_button_retos"
                    color: Theme.white
                    radius: Theme.radiusCard
                    implicitHeight: 200
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Picture {
                        id: icono
                        objectName: "img_estado"
                        optional: true
                        anchors { left: parent.left; margins: 20; verticalCenter: parent.verticalCenter }
                        width: 128
                        height: 128

                        Picture { objectName: "test_image"; anchors.fill: parent }
                    }
                    Label {
                        objectName: "txt_descripcion"
                        anchors { left: icono.right; right: parent.right; top: parent.top; bottom: premio.top; margins: 20; topMargin: 12; bottomMargin: 6 }
                        align: Text.AlignLeft
                    }
                    Card {
                        id: premio
                        anchors { left: icono.right; bottom: parent.bottom; margins: 20; bottomMargin: Theme.gap }
                        width: puntos.implicitWidth + 40
                        height: 46
                        radius: height / 2
                        color: reto.cumplido ? Theme.green : Theme.yellow

                        Label { id: puntos; objectName: "txt_points"; anchors.fill: parent; bold: true; wraps: false; color: Theme.inkOn(premio.color) }
                    }
                }
            }
        }
        Mascota { textSize: Theme.landscape ? Theme.textSmall : Theme.textBody; Layout.preferredWidth: 1 }
        Button {
            id: recuperar
            objectName: "bt_recover"
            icon: Theme.icon("download")
            color: Theme.violet
            textSize: Theme.textSmall
            Layout.preferredWidth: 1
            Layout.fillWidth: true
        }
    }
}
