import QtQuick
import Sondara

// The hollow in which a tile rests.
Box {
    color: Theme.night
    radius: Theme.radius
    borderWidth: 3
    borderColor: Theme.orchid
}
