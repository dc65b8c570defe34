import QtQuick
import Tarvelo

Item {
    Script.name: "DuelStatElem"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    width: parent.width - 2 * Theme.margin
    height: Theme.touch

    component Answer: Box {
        id: plate
        width: (parent.width - Theme.gap) / 2
        height: parent.height
        radius: Theme.radius

        Icon { objectName: "mark"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.inkOn(plate.color) }
        Label {
            objectName: "label"
            anchors { fill: parent; leftMargin: 64; rightMargin: Theme.gap }
            weight: Font.Medium
            color: Theme.inkOn(plate.color)
        }
    }

    Answer { objectName: "playerAnswer" }
    Answer { objectName: "enemyAnswer"; anchors.right: parent.right }
}
