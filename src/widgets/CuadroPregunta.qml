import QtQuick
import QtQuick.Layouts
import Sondara

// The yellow box that holds a question, or what a game asks for.
Card {
    id: cuadro

    property alias label: texto
    property real padding: Theme.gap

    objectName: "cuadro_pregunta"
    color: Theme.yellow
    implicitHeight: texto.implicitHeight + 2 * padding
    Layout.fillWidth: true

    ScrollLabel {
        id: texto
        objectName: "txt_pregunta"
        anchors { fill: parent; margins: cuadro.padding }
        size: Theme.textHeading
        minSize: Theme.textSmall
        bold: true
    }
}
