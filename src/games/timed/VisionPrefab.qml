import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

Item {
    id: juego

    readonly property real lado: Theme.landscape ? Math.min(height, width - 400) : Math.min(width, height - 170)

    anchors.fill: parent

    GridLayout {
        anchors.centerIn: parent
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin

        CuadroPregunta {
            label.objectName: "text_tap_diferent"
            Layout.preferredWidth: Theme.landscape ? 370 : juego.lado
            Layout.preferredHeight: Theme.landscape ? 200 : 140
        }
        Card {
            implicitWidth: juego.lado
            implicitHeight: juego.lado

            Grid {
                id: rejilla
                anchors { fill: parent; margins: 12 }
                columns: 5

                Repeater {
                    model: 25

                    // Not a Button: any shading of its own would change the colour that is being judged.
                    Tappable {
                        id: baldosa

                        property color color

                        objectName: "list_images"
                        width: rejilla.width / rejilla.columns
                        height: width

                        Box { objectName: "cara"; color: baldosa.color; radius: Theme.radiusSmall; anchors { fill: parent; margins: 4 } }
                    }
                }
            }
        }
    }
}
