import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

// Each symbol's frame has the colour of the button that says it wins.
Item {
    id: juego

    readonly property real lado: Theme.landscape ? Math.min(300, height - 232) : Math.min(320, (width - Theme.margin) / 2)

    component Simbolo: Card {
        property alias figura: figura

        borderWidth: 8
        implicitWidth: juego.lado
        implicitHeight: juego.lado

        Picture { id: figura; anchors { fill: parent; margins: juego.lado / 8 } }
    }

    anchors.fill: parent

    ColumnLayout {
        anchors.centerIn: parent
        width: Theme.landscape ? 720 : 2 * juego.lado + Theme.margin
        spacing: Theme.landscape ? Theme.gap : 72

        CuadroPregunta {
            label.objectName: "txt_quien_gana"
            label.size: Theme.textTitle
            padding: Theme.landscape ? 8 : 36
        }
        RowLayout {
            spacing: 0

            Simbolo { figura.objectName: "player1"; borderColor: Theme.aqua }
            Item { Layout.fillWidth: true }
            Simbolo { figura.objectName: "player2"; borderColor: Theme.coral }
        }
        RowLayout {
            spacing: Theme.gap

            Repeater {
                model: [Theme.aqua, Theme.lilac, Theme.coral]

                Button {
                    objectName: "list_botones"
                    color: modelData
                    icon: "graphics/Tests/TestPiedraPapel/flechas/0" + index
                    iconSize: 80
                    implicitHeight: Theme.landscape ? 120 : 170
                    Layout.fillWidth: true
                }
            }
        }
    }
}
