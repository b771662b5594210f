import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    anchors.fill: parent

    Header {
        id: header

        IconButton { objectName: "bt_menu"; glyph: "home" }
        Title { objectName: "txt_title"; size: Theme.textTitle }
        IconButton { objectName: "bt_modo_vision" }
    }
    Label {
        id: descripcion
        objectName: "txt_descripcion_categoria"
        anchors { left: scroll.left; right: scroll.right; top: header.bottom; margins: Theme.margin; topMargin: 8 }
        size: Theme.textSmall
        color: Theme.lilac
    }
    Scroll {
        id: scroll
        objectName: "scroll"
        x: Theme.landscape ? pestanas.width : 0
        y: descripcion.y + descripcion.height + Theme.gap
        width: parent.width - x - 4
        height: (Theme.landscape ? parent.height : pestanas.y) - y

        CellGrid {
            id: rejilla
            objectName: "Content"
            room: scroll.width - 2 * scroll.padding
            topPadding: 10
            bottomPadding: Theme.margin
        }
    }
    Card {
        id: pestanas
        x: Theme.landscape ? -radius : 0
        y: Theme.landscape ? descripcion.y + 8 : parent.height - 116
        width: Theme.landscape ? 112 + radius : parent.width
        height: Theme.landscape ? parent.height - y - Theme.gap : 116 + radius
        color: Theme.night

        GridLayout {
            anchors { fill: parent; margins: 12 }
            anchors.leftMargin: Theme.landscape ? 12 + parent.radius : 12
            anchors.bottomMargin: Theme.landscape ? 12 : 12 + parent.radius
            columns: Theme.landscape ? 1 : 5
            rowSpacing: 8
            columnSpacing: 8

            Repeater {
                model: [["bt_todos", "all"], ["bt_mentales", "games"], ["bt_personalidad", "personality"],
                        ["bt_variados", "assorted"], ["bt_favoritos", "star"]]

                IconButton {
                    property bool elegida: false

                    objectName: modelData[0]
                    glyph: modelData[1]
                    iconSize: 48
                    color: elegida ? Theme.purple : Theme.deep
                    ink: elegida ? Theme.yellow : Theme.lilac
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }
    Template {
        objectName: "button_template"

        Item {
            id: celda

            width: rejilla.cell.width
            height: rejilla.cell.height

            Tappable {
                objectName: "button"
                anchors.fill: parent
                scale: down ? 0.94 : 1

                Picture {
                    objectName: "test_image"
                    x: (celda.width - width) / 2
                    width: placa.visible ? 196 : celda.width
                    height: width
                }
                Card {
                    id: placa
                    objectName: "image_title"
                    y: 180
                    width: celda.width
                    height: 72
                    radius: Theme.radiusSmall

                    Label { objectName: "txt_title"; anchors { fill: parent; margins: 6 } size: Theme.textSmall; bold: true }
                }
            }
            // Its mark is small so as not to hide the icon, and its area stops short of the icon's centre.
            Tappable {
                id: cierre
                objectName: "bt_close"
                visible: false
                x: celda.width - 58
                y: -10
                width: Theme.touch
                height: Theme.touch

                // Made only where it shows, among the favourites: the grid has a cell for every test.
                Loader {
                    active: cierre.visible
                    sourceComponent: Card {
                        x: 22
                        width: 44
                        height: 44
                        radius: width / 2
                        color: Theme.red
                        scale: cierre.down ? 0.9 : 1

                        Picture { source: Theme.icon("close"); anchors { fill: parent; margins: 10 } }
                    }
                }
            }
        }
    }
}
