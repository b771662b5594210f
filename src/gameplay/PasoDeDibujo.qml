import QtQuick
import QtQuick.Layouts
import Sondara

// The page with its tools under it, or beside it when the screen is turned. The page keeps its proportions.
Item {
    id: paso

    readonly property real borde: 6
    readonly property real grosorBarra: Theme.landscape ? 150 : 104
    readonly property real barraAlLado: Theme.landscape ? grosorBarra + Theme.margin : 0
    readonly property real barraDebajo: Theme.landscape ? 0 : grosorBarra + Theme.margin
    readonly property real escala: Math.min((width - barraAlLado - 2 * borde) / Math.max(1, hoja.implicitWidth),
                                            (height - barraDebajo - 2 * borde) / Math.max(1, hoja.implicitHeight))

    component Herramienta: Button {
        color: Theme.violet
        iconSize: 60
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    anchors.fill: parent

    Card {
        id: papel
        x: (paso.width - paso.barraAlLado - width) / 2
        y: (paso.height - paso.barraDebajo - height) / 2
        width: hoja.width + 2 * paso.borde
        height: hoja.height + 2 * paso.borde
        radius: Theme.radiusSmall

        DrawingPad {
            id: hoja
            objectName: "sprite_to_change"
            x: paso.borde
            y: paso.borde
            width: implicitWidth * paso.escala
            height: implicitHeight * paso.escala
        }
    }
    GridLayout {
        x: papel.x + (Theme.landscape ? papel.width + Theme.margin : 0)
        y: papel.y + (Theme.landscape ? 0 : papel.height + Theme.margin)
        width: Theme.landscape ? paso.grosorBarra : papel.width
        height: Theme.landscape ? papel.height : paso.grosorBarra
        columns: Theme.landscape ? 1 : 4
        rowSpacing: 12
        columnSpacing: 12

        Herramienta { objectName: "bt_reset"; icon: Theme.icon("trash"); iconSize: 48 }
        Herramienta { objectName: "bt_color"; color: Theme.lilac; iconTint: Theme.white }
        Herramienta { objectName: "bt_tamano"; color: Theme.lilac; iconTint: Theme.white }
        Herramienta { objectName: "bt_seguir"; icon: Theme.icon("check"); iconSize: 48; color: Theme.yellow; Layout.maximumHeight: 160 }
    }
}
