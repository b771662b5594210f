import QtQuick
import Sondara
import "../games/frame"

Escenario {
    component Fondo: Picture {
        property string dibujo

        source: "graphics/games/crocodile/" + dibujo
        width: 1000
        height: 440
    }
    component Figura: Picture {
        width: 160
        height: width * 235 / 200
    }

    Fondo {
        objectName: "escena1"
        dibujo: "meadow"

        Figura { objectName: "humanL1"; x: 280; y: 140; width: 240 }
        Figura { objectName: "humanI1"; x: 480; y: 140; width: 240 }
        Figura { objectName: "humanA"; x: 680; y: 140; width: 240 }
        Picture { objectName: "corazon"; x: 458; y: 104; width: 84; height: 84 }
    }
    Fondo {
        objectName: "escena2"
        dibujo: "banks"

        Fondo { objectName: "rio"; dibujo: "river" }
        Figura { objectName: "humanD"; x: -14; y: 106 }
        Figura { objectName: "humanH1"; x: 160; y: 150 }
        Figura { id: mujer; objectName: "humanL2"; x: 56; y: 236 }
        Figura { objectName: "humanI2"; x: 750; y: 200 }
        Fondo { objectName: "cocodrilo"; dibujo: "crocodile"; x: 500; y: 212; width: 180; height: implicitHeight * width / implicitWidth }
        Item { objectName: "cocodrilo2"; x: 320; y: 212 }
        Item {
            id: bote
            objectName: "bote"
            x: 280
            y: 330

            Figura { objectName: "humanH2"; x: -10; y: -122 }
            Figura { objectName: "humanL3"; x: 76; y: -122 }
            Fondo { dibujo: "boat"; width: 220; height: 84 }
        }
        Item { objectName: "bote2"; x: 500; y: 330 }
        // At the woman's feet, and then aboard.
        Fondo {
            objectName: "bolsaDinero"
            dibujo: "money_bag"
            x: mujer.visible ? 176 : bote.x + 20
            y: mujer.visible ? 362 : bote.y + 4
            width: 64
            height: 64
        }
    }
    Fondo {
        objectName: "escena3"
        dibujo: "board"

        Repeater {
            model: 5

            Casilla {
                objectName: "list_personajes_vacios"
                x: 57 + 184 * index
                y: 110
                width: 150
                height: 150
                color: Theme.lilac

                Label { objectName: "txt_puesto"; anchors.fill: parent; size: 72; bold: true; color: Theme.violet }
            }
        }
        Repeater {
            model: 5

            Item {
                x: 57 + 184 * index
                y: 276
                width: 150
                height: 150

                Ficha {
                    objectName: "list_personajes_opciones"
                    color: Theme.violet
                    iconTint: Theme.white
                    iconSize: 136

                    Label { objectName: "txt_valor"; x: -15; y: 152; width: 180; height: 34; size: 24; bold: true; color: Theme.purple }
                }
            }
        }
        Card {
            visible: descripcion.text !== ""
            x: 24
            y: 306
            width: 716
            height: 118
            radius: Theme.radius

            Label { id: descripcion; objectName: "text_descripcion_primero"; anchors { fill: parent; margins: 8 } }
        }
        Button { objectName: "bt_continuar"; visible: false; color: Theme.yellow; x: 756; y: 306; width: 220; height: 118 }
    }
}
