import QtQuick
import Sondara

Cruce {
    piezas: [
        Pieza { objectName: "list_objetos"; x: 70; y: 10; width: 116; height: 116 },
        Pieza { objectName: "list_objetos"; x: 134; y: 139; width: 116; height: 116 },
        Pieza { objectName: "list_objetos"; x: 8; y: 139; width: 116; height: 116 }
    ]
    aBordo: [
        Picture { objectName: "persona"; source: "graphics/games/crossing/farmer_start"; x: 9; y: -124; width: 110; height: 160 },
        Pieza { objectName: "bt_bote_objeto"; x: 113; y: -70; width: 94; height: 94 }
    ]
}
