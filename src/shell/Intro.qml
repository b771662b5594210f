import QtQuick
import Sondara

Item {
    anchors.fill: parent

    LogoKelvaro { id: logo }
    Bar {
        objectName: "kelvaro_slider"
        anchors { top: logo.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 320
        height: 12
        color: Theme.coral
    }
}
