import QtQuick
import QtQuick.Layouts
import Sondara

// One light for each round of a best of five.
Row {
    id: marcador

    property string nombre
    property real lado: 48

    spacing: 8
    Layout.alignment: Qt.AlignCenter

    Repeater {
        model: 5

        Picture { objectName: marcador.nombre; width: marcador.lado; height: marcador.lado }
    }
}
