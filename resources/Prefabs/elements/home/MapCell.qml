import QtQuick
import Tarvelo

// What the lessons and exams of the big map have in common.
CardButton {
    id: cell

    property real badgeSize: 72
    readonly property real badgeY: (height - 38 - badgeSize) / 2 + 4

    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    width: 136
    height: 136
    drop: 3

    Badge { objectName: "repeateIcon"; z: 1; x: cell.width - width - 2; y: 2; visible: false }
}
