import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    anchors.fill: parent

    Header {
        id: header

        Title { objectName: "txt_titulo" }
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: header.y + header.height + Theme.gap }
        spacing: Theme.margin

        ColumnLayout { objectName: "teclas"; spacing: Theme.gap }
        Label { objectName: "txt_carpeta"; size: Theme.textSmall; color: Theme.lilac; align: Text.AlignLeft }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollLabel {
                property bool fallo: false

                objectName: "txt_estado"
                anchors { fill: parent; margins: Theme.margin }
                bold: true
                color: fallo ? Theme.red : Theme.teal
            }
        }
    }
    Template {
        objectName: "tecla"

        RowLayout {
            spacing: Theme.gap

            Box {
                color: Theme.yellow
                radius: Theme.radiusSmall
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch

                Title { objectName: "txt_tecla"; anchors.fill: parent; color: Theme.ink }
            }
            Label { objectName: "txt_ayuda"; color: Theme.white; align: Text.AlignLeft }
        }
    }
}
