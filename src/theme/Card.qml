import QtQuick
import Sondara

Box {
    color: Theme.white
    radius: Theme.radiusCard
}
