import QtQuick
import Tarvelo

// The frame of a bar chart at the foot of a card: name its class in `Script.name`.
Item {
    property int rowWidth: 14

    objectName: "chart"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }

    Rectangle { y: parent.height + 4; width: parent.width; height: 2; color: Theme.line }
    Row { objectName: "graphHolder"; anchors.fill: parent }
    Figure {
        objectName: "averageLine"
        Place.anchorMin: Qt.point(0, 0)
        Place.anchorMax: Qt.point(0, 0)
        Place.pivot: Qt.point(0, 0.5)
        width: parent.width
        height: 4
        points: [Qt.point(0, 0.5), Qt.point(1, 0.5)]
        closed: false
        dotted: true
        strokeWidth: 4
        color: Theme.darkBlue
        visible: false
    }
}
