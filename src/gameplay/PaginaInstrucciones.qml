import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

Pagina {
    id: hoja

    Lamina {
        pagina: hoja

        Picture { objectName: "img_test"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    Label { objectName: "txt_instrucciones"; size: Theme.landscape ? Theme.textBody : Theme.textButton }
    Lamina {
        pagina: hoja

        Picture { objectName: "img_banner"; visible: false; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    Label { objectName: "txt_best_score_instrucciones"; bold: true; color: Theme.teal }

    botones: [
        RowLayout {
            objectName: "Eleccion2Gameplay"
            spacing: 12

            Repeater {
                model: ["player_one", "player_two"]

                Toggle {
                    id: modo
                    objectName: "toggles_eleccion"
                    exclusive: true
                    checked: index === 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 260

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 8 }

                        Picture { source: Theme.icon(modelData); color: modo.ink; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                        Title { objectName: "txt_gameplay" + (index + 1) + "_eleccion"; size: 26; color: modo.ink }
                    }
                }
            }
        },
        Button { objectName: "bt_linkOutApp"; icon: Theme.icon("link"); color: Theme.violet; textSize: Theme.textBody; Layout.fillWidth: true; Layout.fillHeight: true },
        RowLayout {
            spacing: 12

            IconButton { objectName: "bt_highscore"; glyph: "trophy"; implicitWidth: Theme.control; implicitHeight: 96 }
            Button { objectName: "bt_continuar"; color: Theme.yellow; implicitHeight: 96; Layout.fillWidth: true }
        }
    ]
}
