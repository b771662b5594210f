import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

// The riddle, the slots of its answer and the letters. Upright, eight tiles span the screen; turned, thirteen do.
ColumnLayout {
    id: tablero

    readonly property real lado: Math.floor(Theme.landscape ? Math.min(width / 13, height / 6.3) : (width + Theme.margin) / 8)
    readonly property real alto: lado + (Theme.landscape ? 2 : 12)
    readonly property real entreFilas: Theme.landscape ? 6 : 10
    readonly property real bordeDelTeclado: y + teclado.y - (Theme.landscape ? 10 : Theme.margin)

    spacing: Theme.landscape ? Theme.gap : Theme.margin

    CuadroPregunta {
        padding: Theme.landscape ? 10 : Theme.margin
        label.size: Theme.landscape ? Theme.textHeading : 40
        Layout.fillHeight: true
        Layout.preferredHeight: 1
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(respuesta.height + (Theme.landscape ? 8 : 0), Theme.landscape ? 0 : 3.2 * tablero.alto)

        Grid {
            id: respuesta

            property int palabraMasLarga: 1
            // Slots may run into the screen's margins before they get any narrower.
            readonly property real sitio: tablero.width + 2 * Theme.margin - 8
            readonly property real ancho: Math.min(tablero.lado, Math.floor((sitio - Theme.gap) / palabraMasLarga))

            objectName: "teclas_a_adivinar"
            anchors { centerIn: parent; verticalCenterOffset: Theme.landscape ? -4 : -12 }
            columns: 1
            spacing: tablero.entreFilas
            horizontalItemAlignment: Grid.AlignHCenter

            Repeater {
                model: 3

                Grid {
                    readonly property real holgura: respuesta.sitio - principio.width - ultima.width

                    objectName: "linea"
                    columns: holgura < Theme.gap ? 1 : 2
                    columnSpacing: Math.max(0, Math.min(holgura, 2 * Theme.gap))
                    rowSpacing: tablero.entreFilas
                    horizontalItemAlignment: Grid.AlignHCenter

                    Tramo { id: principio; tecla: Qt.size(respuesta.ancho, tablero.alto) }
                    Tramo { id: ultima; tecla: principio.tecla }
                }
            }
        }
    }
    Item {
        id: teclado
        Layout.fillWidth: true
        Layout.preferredHeight: Math.ceil(opciones.piezas / opciones.columns) * (tablero.alto + tablero.entreFilas) - tablero.entreFilas

        Grid {
            id: opciones

            property int piezas: 16
            readonly property size tecla: Qt.size(tablero.lado, tablero.alto)

            objectName: "teclas_opciones"
            x: (parent.width - columns * tablero.lado) / 2
            columns: 8
            rowSpacing: tablero.entreFilas
        }
    }
    Item { objectName: "teclas_totales"; visible: false }
    Template { objectName: "tecla_template"; Tecla {} }

    component Tramo: Row {
        property size tecla

        objectName: "tramo"
    }
}
