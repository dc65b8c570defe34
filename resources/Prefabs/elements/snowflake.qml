import QtQuick
import Tarvelo

// A decoration for a map. It never rests, so a map that carries it is never idle.
Icon {
    Script.name: "Snowflake"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    icon: "ac_unit"
    size: 96
    scale: 0.3
    color: Theme.paleBlue
}
