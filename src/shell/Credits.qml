import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    anchors.fill: parent

    component Rotulo: Label { size: Theme.textSmall; bold: true; color: Theme.yellow; Layout.topMargin: 4 }
    component Logo: Button {
        id: logo

        property string source
        property string etiqueta

        color: Theme.night
        implicitHeight: 150
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Picture { source: logo.source; anchors { fill: parent; margins: 12; bottomMargin: 44 } }
        Label {
            objectName: logo.etiqueta
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            size: Theme.textSmall
            bold: true
            color: Theme.lilac
        }
    }
    component Red: Button {
        color: Theme.violet
        iconSize: 60
        iconTint: Theme.white
        textSize: Theme.textBody
        implicitHeight: 92
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    Header {
        id: header

        IconButton { objectName: "bt_home"; glyph: "home" }
        Title { objectName: "txt_title"; size: Theme.textTitle }
        Label { objectName: "txt_version"; color: Theme.lilac; Layout.fillWidth: false; Layout.preferredWidth: 76 }
    }
    GridLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: header.y + header.height + 8 }
        columns: Theme.landscape ? 2 : 1
        rowSpacing: 8
        columnSpacing: Theme.margin

        GridLayout {
            columns: 2
            rowSpacing: 8
            columnSpacing: Theme.gap
            Layout.preferredWidth: 1
            Layout.fillHeight: Theme.landscape

            Rotulo { objectName: "txt_created"; Layout.preferredWidth: 1 }
            Rotulo { objectName: "txt_developed_by"; Layout.preferredWidth: 1 }
            Logo { objectName: "bt_logo_klv"; source: "graphics/ui/logo_kelvaro"; etiqueta: "txt_more_apps"; Layout.fillHeight: true }
            Logo { objectName: "bt_logo_sd"; source: "graphics/ui/logo_sondara"; etiqueta: "txt_web_page"; Layout.fillHeight: true }
            Rotulo { objectName: "txt_follow"; Layout.columnSpan: 2 }
            Red { objectName: "bt_logo_link1"; icon: "graphics/ui/social_kelvaro" }
            Red { objectName: "bt_logo_link2"; icon: "graphics/ui/social_sondara" }
        }
        ColumnLayout {
            spacing: 8
            Layout.preferredWidth: 1

            Rotulo { objectName: "txt_additional_credits" }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Scroll {
                    anchors { fill: parent; margins: 8; topMargin: Theme.gap; bottomMargin: Theme.gap }
                    column.objectName: "obras"
                    centered: true
                }
            }
        }
    }
    Template {
        objectName: "obra"

        ColumnLayout {
            spacing: 0

            Label { objectName: "txt_obra"; bold: true; color: Theme.purple }
            Label { objectName: "txt_licencia"; size: Theme.textSmall; color: Theme.muted }
        }
    }
}
