import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Pagina {
    component Cuadro: ColumnLayout { spacing: 12 }
    component Rotulo: Label { align: Text.AlignLeft; size: 26; bold: true; color: Theme.purple }
    // At its tallest it still fits whole on a turned phone.
    component Campo: TextField { multiline: true; minHeight: Theme.control; maxHeight: 274 }
    component Ajuste: Toggle {
        id: ajuste
        color: Theme.mist
        implicitHeight: 96
        Layout.fillWidth: true

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

            Title { objectName: "txt_ajuste"; align: Text.AlignLeft; size: 26; color: Theme.ink }
            Box {
                implicitWidth: 84
                implicitHeight: 48
                radius: 24
                color: ajuste.checked ? Theme.teal : Theme.muted

                Box { x: ajuste.checked ? 42 : 6; y: 6; width: 36; height: 36; radius: 18; color: Theme.white }
            }
        }
    }
    component BotonParte: Button { color: Theme.violet; textSize: 26; padding: 8; Layout.fillWidth: true; Layout.preferredWidth: 1 }

    botonesAlLado: Theme.landscape
    scroll.objectName: "hoja"
    scroll.centered: false

    Cuadro {
        objectName: "cuadro_instrucciones"

        Rotulo { objectName: "rotulo_titulo" }
        Campo { objectName: "input_titulo" }
        Rotulo { objectName: "rotulo_instrucciones" }
        Campo { objectName: "input_instrucciones"; minHeight: Theme.landscape ? 122 : 236 }
        GridLayout {
            columns: Theme.landscape ? 2 : 1
            rowSpacing: 12
            columnSpacing: 12
            Layout.topMargin: 8

            Ajuste { objectName: "toggle_usa_tiempo" }
            Ajuste { objectName: "toggle_usa_aleatorio" }
        }
    }
    Card {
        objectName: "cuadro_pregunta"
        color: Theme.yellow
        radius: Theme.radius
        implicitHeight: enunciado.height + 20
        Layout.fillWidth: true
        Layout.topMargin: 4

        Campo { id: enunciado; objectName: "txt_pregunta"; x: 10; y: 10; width: parent.width - 20 }
    }
    Cuadro {
        objectName: "cuadro_opciones"

        Rotulo { objectName: "rotulo_opciones" }
        Cuadro {
            Repeater {
                model: 6

                RowLayout {
                    objectName: "list_opciones"
                    spacing: 8

                    Toggle {
                        objectName: "toggle_elegido"
                        exclusive: true
                        icon: Theme.icon("check")
                        color: checked ? Theme.green : Theme.lilac
                        ink: checked ? Theme.white : Qt.darker(Theme.lilac, 1.2)
                        implicitWidth: 76
                    }
                    Campo { objectName: "txt_opcion" }
                    IconButton { objectName: "button_eliminar"; glyph: "trash"; color: Theme.lilac; ink: Theme.red; implicitHeight: Theme.control }
                }
            }
        }
        Button { objectName: "bt_adicionar_opcion"; icon: Theme.icon("plus"); iconSize: 32; textSize: Theme.textBody; Layout.fillWidth: true }
    }
    Cuadro {
        objectName: "cuadro_resultados"

        Rotulo { objectName: "rotulo_resultados" }
        Repeater {
            model: 4

            RowLayout {
                id: resultado

                readonly property int estrellas: index + 1

                spacing: 12

                Row {
                    Repeater {
                        model: 4

                        Picture { source: Theme.icon("star"); width: 30; height: 30; color: index < resultado.estrellas ? Theme.violet : Theme.lilac }
                    }
                }
                Campo { objectName: "list_resultados" }
            }
        }
    }

    botones: [
        RowLayout {
            objectName: "cuadro_numero_pregunta"

            IconButton { objectName: "bt_anterior"; glyph: "arrow_left"; color: Theme.yellow; implicitWidth: Theme.landscape ? 84 : 120 }
            Title { objectName: "txt_numero_pregunta"; size: Theme.textButton; wraps: false }
            IconButton { objectName: "bt_siguiente"; glyph: "arrow_right"; color: Theme.yellow; implicitWidth: Theme.landscape ? 84 : 120 }
        },
        GridLayout {
            columns: Theme.landscape ? 1 : 2
            rowSpacing: 12
            columnSpacing: 12

            BotonParte { objectName: "bt_mostrar_instrucciones" }
            BotonParte { objectName: "bt_mostrar_preguntas" }
            BotonParte { objectName: "bt_mostrar_resultados" }
        }
    ]
}
