import QtQuick
import Tarvelo

// A golden hexagon around the control "rankImage".
Item {
    id: badge

    component Hexagon: Figure {
        anchors.centerIn: parent
        width: height * 0.866
        points: [Qt.point(0.5, 0), Qt.point(1, 0.25), Qt.point(1, 0.75), Qt.point(0.5, 1), Qt.point(0, 0.75), Qt.point(0, 0.25)]
        strokeWidth: height / 7
    }

    height: width

    Hexagon { height: badge.height * 0.9; color: Theme.gold }
    Hexagon { height: badge.height * 0.78; color: Theme.card }
    Sprite { objectName: "rankImage"; anchors.centerIn: parent }
}
