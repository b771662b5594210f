import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Item {
    // On a page that scrolls, a long word is cut instead of shrinking all the text around it.
    component Parrafo: Label { minSize: size }
    component Encabezado: Parrafo { size: Theme.textHeading; bold: true; color: Theme.purple }
    component Dibujo: Picture { Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.fillWidth: true; Layout.fillHeight: true }
    component Secundario: IconButton { implicitWidth: 84; implicitHeight: 96 }
    component Principal: Button { color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }

    anchors.fill: parent

    Item {
        // More than four options; the count includes their Repeater.
        readonly property bool muchas: opciones.visibleChildren.length > 5
        readonly property bool alLado: Theme.landscape && !muchas

        id: hoja
        objectName: "hoja"
        anchors.fill: parent

        Pagina {
            id: instrucciones
            objectName: "Instrucciones"
            scroll.objectName: "lectura"

            Lamina { pagina: instrucciones; Dibujo { objectName: "img_test" } }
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
                width: hoja.alLado ? hoja.width * 0.46 : hoja.width
                height: hoja.alLado ? hoja.height : hoja.height * (hoja.muchas ? 0.32 : 0.4)
            }
            Scroll {
                id: lista
                objectName: "lectura"
                anchors {
                    fill: parent
                    leftMargin: (hoja.alLado ? enunciado.width + Theme.margin : 0) - padding
                    rightMargin: -padding
                    topMargin: hoja.alLado ? 0 : enunciado.height + Theme.margin
                }
                centered: Theme.landscape

                GridLayout {
                    id: opciones

                    readonly property int filas: Math.max(1, Math.ceil((visibleChildren.length - 1) / columns))

                    objectName: "cuadro_opciones"
                    columns: Theme.landscape && hoja.muchas ? 2 : 1
                    rowSpacing: 12
                    columnSpacing: 12

                    Repeater {
                        model: 6

                        Button {
                            objectName: "opciones"
                            color: Theme.white
                            textSize: hoja.muchas ? Theme.textBody : 32
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: Math.max(implicitHeight, Math.min(180, Math.floor((lista.height + 12) / opciones.filas) - 12))
                        }
                    }
                }
            }
        }
        Pagina {
            id: resultados
            objectName: "Resultados"
            scroll.objectName: "lectura"

            Encabezado { objectName: "txt_titulo_resultado"; size: Theme.textTitle }
            Lamina { pagina: resultados; Dibujo { objectName: "img_resultados"; source: "graphics/Tests/Personalizados/diana" } }
            Encabezado { objectName: "txt_descripcion_resultado"; color: Theme.teal }

            botones: RowLayout {
                spacing: 12

                Secundario { objectName: "bt_reiniciar"; glyph: "restart" }
                Principal { objectName: "bt_salir" }
            }
        }
    }
}
