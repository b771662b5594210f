import QtQuick
import QtQuick.Layouts
import Sondara
import "../widgets"

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.margin

    CuadroPregunta { label.objectName: "txt_comentario"; label.size: Theme.textButton }
    Mosaico {
        total: 5
        columnas: Theme.landscape ? 5 : 2

        FichaIlustrada { objectName: "list_botones_frutas"; color: Theme.white }
    }
}
