import QtQuick
import Sondara

// A tile that fills whichever home or slot holds it.
Button {
    width: parent.width
    height: parent.height
    color: Theme.white
    padding: 6
}
