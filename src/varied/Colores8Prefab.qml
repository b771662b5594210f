import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

ColumnLayout {
    id: juego

    // In the order of the test's results.
    readonly property var colores: ["#1F4FB8", "#1E9468", "#E8392B", "#FFD91F", "#A43BB5", "#8F5A32", "#9A9A9A", "#1A1A1A"]

    anchors.fill: parent
    spacing: Theme.gap

    // Of a fixed height, so that the colours stay where they are from one question to the next.
    CuadroPregunta {
        label.objectName: "txt_comentario"
        label.size: Theme.textButton
        Layout.preferredHeight: Theme.landscape ? 120 : 204
    }
    // Colours are judged against white.
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Mosaico {
            anchors { fill: parent; margins: Theme.margin }
            total: juego.colores.length
            columnas: Theme.landscape ? 4 : 2

            Button { objectName: "list_buttons_colors"; color: juego.colores[parent.puesto] }
        }
    }
}
