import QtQuick
import QtQuick.Layouts
import Sondara

// An answer of a multitask game. Those in one row share its width equally.
Button {
    textSize: icon ? Theme.textHeading : Theme.textDisplay
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 116
}
