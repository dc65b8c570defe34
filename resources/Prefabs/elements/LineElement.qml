import QtQuick
import Tarvelo

Item {
    Script.name: "LineElement"
    Place.anchorMin: Qt.point(0, 0)
    Place.anchorMax: Qt.point(0, 0)
    Place.pivot: Qt.point(0, 0.5)
    height: 6
    transformOrigin: Item.Left

    // Round ends that reach past the points close the joints.
    Box { x: -height / 2; width: parent.width + height; height: parent.height; radius: height / 2; color: Theme.green }
}
