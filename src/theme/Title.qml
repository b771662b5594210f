import QtQuick
import QtQuick.Layouts
import Sondara

Label {
    size: Theme.textHeading
    bold: true
    color: Theme.white
    Layout.fillHeight: true
}
