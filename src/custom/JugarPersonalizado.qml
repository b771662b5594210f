import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    // On a page that scrolls, a long word is cut instead of shrinking all the text around it.
    component Parrafo: Label { minSize: size }
    component Encabezado: Parrafo { size: Theme.textHeading; bold: true; color: Theme.purple }
    component Lamina: Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: Theme.landscape ? 150 : 240
        Layout.preferredWidth: Layout.preferredHeight
    }
    component Secundario: IconButton { implicitWidth: 84; implicitHeight: 96 }
    component Principal: Button { color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }

    anchors.fill: parent

    Item {
        // More than four options; the count includes their Repeater.
        readonly property bool muchas: lista.column.visibleChildren.length > 5

        id: hoja
        objectName: "hoja"
        anchors.fill: parent

        Pagina {
            objectName: "Instrucciones"
            scroll.objectName: "lectura"

            Lamina { objectName: "img_test" }
            Encabezado { objectName: "txt_title_test" }
            Parrafo { objectName: "txt_instrucciones" }

            botones: RowLayout {
                spacing: 12

                Secundario { objectName: "bt_menu"; glyph: "list" }
                Principal { objectName: "bt_continuar" }
            }
        }
        Item {
            objectName: "Gameplay"
            anchors.fill: parent

            CuadroPregunta {
                id: enunciado
                width: Theme.landscape ? hoja.width * 0.46 : hoja.width
                height: Theme.landscape ? hoja.height : hoja.height * (hoja.muchas ? 0.32 : 0.4)
            }
            Scroll {
                id: lista
                objectName: "lectura"
                column.objectName: "cuadro_opciones"
                anchors {
                    fill: parent
                    leftMargin: (Theme.landscape ? enunciado.width + Theme.margin : 0) - padding
                    rightMargin: -padding
                    topMargin: Theme.landscape ? 0 : enunciado.height + Theme.margin
                }
                centered: Theme.landscape
                spacing: 12

                Repeater {
                    model: 6

                    Button {
                        objectName: "opciones"
                        color: Theme.white
                        textSize: Theme.textBody
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(implicitHeight, hoja.muchas ? 0 : Theme.landscape ? 104 : 118)
                    }
                }
            }
        }
        Pagina {
            objectName: "Resultados"
            scroll.objectName: "lectura"

            Encabezado { objectName: "txt_titulo_resultado"; size: Theme.textTitle }
            Lamina { objectName: "img_resultados"; source: "graphics/Tests/Personalizados/diana" }
            Encabezado { objectName: "txt_descripcion_resultado"; color: Theme.teal }

            botones: RowLayout {
                spacing: 12

                Secundario { objectName: "bt_reiniciar"; glyph: "restart" }
                Principal { objectName: "bt_salir" }
            }
        }
    }
}
