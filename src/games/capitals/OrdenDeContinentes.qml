import QtQuick
import QtQuick.Layouts
import Sondara
import "../frame"

// The continents beside their numbered places, or under them when the screen is turned.
ColumnLayout {
    spacing: Theme.landscape ? 12 : Theme.margin

    Label { objectName: "text_descripcion"; size: Theme.textButton; bold: true; color: Theme.white }
    Item {
        id: mesa

        readonly property real ancho: Theme.landscape ? (width - 4 * 12) / 5 : (width - Theme.margin) / 2
        readonly property real alto: Math.min(190, Theme.landscape ? (height - 12) / 2 : (height - 4 * 12) / 5)

        Layout.fillWidth: true
        Layout.fillHeight: true

        Grid {
            anchors.centerIn: parent
            columns: Theme.landscape ? 1 : 2
            columnSpacing: Theme.margin
            rowSpacing: 12
            layoutDirection: Qt.RightToLeft

            Grid {
                columns: Theme.landscape ? 5 : 1
                spacing: 12

                Repeater {
                    model: 5

                    Casilla {
                        readonly property string puesto: numero.text

                        objectName: "selected_continents"
                        width: mesa.ancho
                        height: mesa.alto

                        Label {
                            id: numero
                            objectName: "txt_puesto"
                            visible: parent.children.length === 1
                            anchors.fill: parent
                            size: Theme.textDisplay
                            bold: true
                            color: Theme.aqua
                        }
                    }
                }
            }
            Grid {
                columns: Theme.landscape ? 5 : 1
                spacing: 12

                Repeater {
                    model: ["america", "europa", "africa", "asia", "oceania"]

                    Item {
                        width: mesa.ancho
                        height: mesa.alto

                        Ficha {
                            id: ficha

                            readonly property string puesto: parent.puesto ?? ""

                            objectName: "image_continents"
                            color: puesto ? Theme.aqua : Theme.white

                            Label { visible: text !== ""; text: ficha.puesto; anchors { right: parent.right; top: parent.top; topMargin: 4 } width: 44; size: 26; bold: true }
                            GridLayout {
                                anchors { fill: parent; margins: Theme.landscape ? 10 : Theme.gap }
                                columns: Theme.landscape ? 1 : 2
                                rowSpacing: 0

                                Picture {
                                    source: "graphics/games/capitals/" + modelData
                                    Layout.preferredWidth: 84
                                    Layout.fillHeight: true
                                    Layout.alignment: Qt.AlignHCenter
                                }
                                Label { objectName: "image_continents_text"; size: Theme.textButton; bold: true }
                            }
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: 12
        Layout.fillHeight: false

        IconButton { objectName: "bt_reset"; glyph: "restart"; implicitWidth: Theme.control; implicitHeight: Theme.control }
        Button { objectName: "bt_default"; color: Theme.violet; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { objectName: "bt_continue"; color: Theme.yellow; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
