import QtQuick
import QtQuick.Layouts
import Sondara
import "../gameplay"
import "../widgets"

Item {
    anchors.fill: parent

    component Ajuste: Button {
        id: ajuste

        property string glyph
        property color acento: Theme.violet
        property string etiqueta

        color: Theme.white
        dimColor: Theme.faint
        radius: Theme.radiusCard
        implicitHeight: 124
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Card {
            id: placa
            anchors { left: parent.left; margins: 20; verticalCenter: parent.verticalCenter }
            width: 80
            height: 80
            radius: Theme.radius
            color: ajuste.acento

            Picture { source: Theme.icon(ajuste.glyph); anchors { fill: parent; margins: Theme.gap } }
        }
        Label {
            objectName: ajuste.etiqueta
            anchors { left: placa.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 12; leftMargin: 20 }
            size: Theme.textButton
            bold: true
            align: Text.AlignLeft
        }
    }

    Header {
        id: header

        IconButton { objectName: "bt_menu"; glyph: "home" }
        Title { objectName: "txt_title"; size: Theme.textTitle; Layout.rightMargin: 88 }
    }
    GridLayout {
        anchors { left: header.left; right: header.right; top: header.bottom; topMargin: Theme.gap }
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        PanelNivel { Layout.columnSpan: parent.columns }
        Ajuste {
            property bool activo: true

            objectName: "bt_sonido"
            etiqueta: "txt_sonido"
            glyph: activo ? "sound_on" : "sound_off"
            acento: activo ? Theme.teal : Theme.muted
        }
        Ajuste { objectName: "bt_age_stettings"; etiqueta: "txt_age_settings"; glyph: "calendar" }
        Ajuste { objectName: "bt_load"; etiqueta: "txt_load"; glyph: "download" }
        Ajuste { objectName: "bt_error"; etiqueta: "txt_error"; glyph: "flag"; acento: Theme.red }
    }
    // The error report is made here the first time that it is opened.
    Item { objectName: "capa_ventana_error"; anchors.fill: parent }
    PreguntarEdad {}
}
