import QtQuick
import QtQuick.Layouts
import Sondara
import ".."
import "../../widgets"

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    CuadroPregunta { label.objectName: "txt_comentario" }
    Mosaico {
        total: 12
        columnas: Theme.landscape ? 6 : 3

        FichaIlustrada { objectName: "list_botones_signos"; textSize: 24 }
    }
}
