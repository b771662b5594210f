import QtQuick
import QtQuick.Layouts
import Sondara
import "../../widgets"

// A page of text between its two buttons, along the top of a turned screen.
RowLayout {
    property alias cuadro: cuadro

    component Paso: Button {
        textSize: Theme.textSmall + 2
        padding: 6
        implicitWidth: 132
        Layout.fillHeight: true
    }

    width: parent.width
    height: 104
    spacing: 12

    Paso { objectName: "bt_anterior"; color: Theme.violet }
    CuadroPregunta { id: cuadro; padding: 4; radius: Theme.radius; label { size: Theme.textBody; minSize: 20 } Layout.fillHeight: true }
    Paso { objectName: "bt_siguiente" }
}
