import QtQuick
import QtQuick.Layouts
import Sondara

// The bar to touch, and under it the thin one that shows the target afterwards. Unlike a `Bar`, both are
// filled in exact proportion.
Item {
    id: barra

    property string sufijo
    property color marco: Theme.lilac
    readonly property real pie: 34

    component Relleno: Control {
        id: relleno

        property real value: 0
        property color color: Theme.white

        kind: "slider"

        Box { anchors.fill: parent; radius: 8; color: Theme.night }
        Box { visible: width > 0; width: relleno.width * relleno.value; height: relleno.height; radius: Math.min(8, width / 2); color: relleno.color }
    }
    component Extremo: Label { y: barra.height - height; width: 100; height: barra.pie; size: 24; bold: true; color: Theme.lilac }

    implicitHeight: 150
    Layout.fillWidth: true

    Box { anchors { fill: tacto; margins: -5 } radius: 13; color: barra.marco }
    Tappable {
        id: tacto
        objectName: "slider_porcentaje" + barra.sufijo
        anchors { fill: parent; margins: 5; bottomMargin: 30 + barra.pie }

        Relleno { objectName: "barra_relleno" + barra.sufijo; anchors.fill: parent }
    }
    Relleno {
        id: guia
        objectName: "slider_guia" + barra.sufijo
        anchors { left: tacto.left; right: tacto.right; bottom: parent.bottom; bottomMargin: barra.pie }
        height: 16
    }
    Repeater {
        model: 2

        Box { x: index * (barra.width - width); y: guia.y - 4; width: 5; height: guia.height + 8; radius: 2; color: Theme.lilac }
    }
    Extremo { objectName: "txt_minimo" + barra.sufijo; align: Text.AlignLeft }
    Extremo { objectName: "txt_maximo" + barra.sufijo; x: barra.width - width; align: Text.AlignRight }
    Box {
        visible: guia.value > 0
        x: guia.x + guia.width * guia.value - width / 2
        y: -6
        width: 10
        height: barra.height - barra.pie + 6
        radius: 5
        borderWidth: 2
        borderColor: Theme.night
    }
}
