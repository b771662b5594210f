import QtQuick
import Sondara
import "../frame"

// The river of both crossings. A piece keeps its place within whichever bank holds it.
Escenario {
    id: cruce

    property alias piezas: izquierda.data
    // Placed from the corner of the boat, whose hull hides their feet.
    property alias aBordo: cubierta.data
    property bool logrado: false

    barra.cuadro.color: mensaje.text === "" ? Theme.yellow : logrado ? Theme.green : Theme.red
    barra.cuadro.label.visible: mensaje.text === ""

    Title { id: mensaje; objectName: "txt_resultado_gameplay"; parent: cruce.barra.cuadro; anchors { fill: parent; margins: 4 } }
    Picture { source: "graphics/games/crossing/river"; width: 1000; height: 440 }
    Item { id: izquierda; objectName: "group_izq"; x: 6; y: 155; width: 258; height: 255 }
    Item { objectName: "group_der"; x: 736; y: 155; width: 258; height: 255 }
    Item { objectName: "guia1_bote"; x: 280; y: 320 }
    Item { objectName: "guia2_bote"; x: 500; y: 320 }
    Item {
        id: bote

        property bool derecha: false

        Item { id: cubierta }
        Pieza {
            id: casco
            objectName: "bt_bote"
            icon: "graphics/games/crossing/boat"
            width: 220
            height: 84

            Card {
                visible: mensaje.text === ""
                x: 84
                y: casco.down ? 26 : 22
                width: 52
                height: 52
                radius: 26
                color: Theme.yellow

                Picture { source: Theme.icon(bote.derecha ? "arrow_left" : "arrow_right"); color: Theme.deep; anchors { fill: parent; margins: 10 } }
            }
        }
    }
    Button { objectName: "bt_continuar"; visible: false; color: Theme.yellow; x: 370; y: 106; width: 260; height: Theme.control }
}
