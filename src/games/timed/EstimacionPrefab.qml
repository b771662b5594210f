import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    component Objetivo: Card {
        property alias label: cifra

        color: Theme.yellow
        Layout.alignment: Qt.AlignCenter

        Label { id: cifra; anchors.fill: parent; size: parent.height * 0.62; bold: true; wraps: false }
    }
    component Aviso: Label {
        color: Theme.lilac
        Layout.preferredWidth: 1
    }
    component Comentario: Title {
        Layout.preferredWidth: 1
        Layout.fillHeight: false
        Layout.preferredHeight: 2.8 * size
    }
    // A player's name and bar.
    component Puesto: GridLayout {
        id: puesto

        property string numero
        property color color

        columns: Theme.landscape ? 2 : 1
        rowSpacing: 8
        Layout.fillHeight: false

        Label {
            objectName: "txt_jugador" + puesto.numero
            bold: true
            color: puesto.color
            align: Text.AlignLeft
            Layout.fillWidth: !Theme.landscape
            Layout.preferredWidth: 150
            Layout.bottomMargin: Theme.landscape ? 60 : 0
        }
        BarraDeEstimacion { sufijo: puesto.numero; marco: puesto.color; implicitHeight: Theme.landscape ? 148 : 170 }
    }

    anchors.fill: parent

    GridLayout {
        objectName: "player1"
        visible: false
        anchors.centerIn: parent
        width: parent.width
        columns: Theme.landscape ? 3 : 1
        columnSpacing: Theme.margin
        rowSpacing: 44

        Aviso { objectName: "txt_descripcion" }
        Objetivo { label.objectName: "txt_porcentaje"; implicitWidth: Theme.landscape ? 340 : 400; implicitHeight: 0.56 * implicitWidth }
        Comentario { objectName: "txt_comentario"; size: Theme.textTitle }
        BarraDeEstimacion { implicitHeight: 214; Layout.columnSpan: parent.columns }
    }
    ColumnLayout {
        objectName: "players2"
        visible: false
        anchors.fill: parent

        Puesto { numero: "1"; color: "#EFCC3A" }
        Item { Layout.fillHeight: true }
        GridLayout {
            columns: Theme.landscape ? 3 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.margin
            Layout.fillHeight: false

            ColumnLayout {
                spacing: 12
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Aviso { objectName: "txt_descripcion2" }
                Marcador { nombre: "list_rondas" }
            }
            Objetivo { label.objectName: "txt_porcentajeTotal"; implicitWidth: 290; implicitHeight: Theme.landscape ? 130 : 160 }
            Comentario { objectName: "txt_comentario2" }
        }
        Item { Layout.fillHeight: true }
        Puesto { numero: "2"; color: "#A2CA5E" }
    }
}
