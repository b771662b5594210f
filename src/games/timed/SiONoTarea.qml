import QtQuick
import QtQuick.Layouts
import Sondara

RowLayout {
    spacing: parent.spacing

    BotonTarea { objectName: "bt_no"; color: Theme.red; icon: Theme.icon("close") }
    BotonTarea { objectName: "bt_yes"; color: Theme.green; icon: Theme.icon("check") }
}
