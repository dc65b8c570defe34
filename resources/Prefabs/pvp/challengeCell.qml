import QtQuick
import Tarvelo

Item {
    Script.name: "CurrentChallengeCell"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    width: parent.width - 2 * Theme.margin
    height: 98

    CardButton {
        objectName: "rowButton"
        width: parent.width - (remove.visible ? 115 : 0)
        height: parent.height

        Portrait { id: portrait; x: Theme.gap; y: 10; width: 76 }
        Box {
            objectName: "badge"
            anchors { right: portrait.right; top: portrait.top; margins: -2 }
            width: 26
            height: width
            radius: width / 2
            color: Theme.red
            borderColor: Theme.card
            borderWidth: 3
        }
        Column {
            anchors {
                left: portrait.right
                right: score.visible ? score.left : status.left
                leftMargin: Theme.gap
                rightMargin: 4
                verticalCenter: parent.verticalCenter
            }

            Label { objectName: "nameLabel"; width: parent.width; weight: Font.Medium; minSize: Theme.small; maxLines: 1 }
            Label { objectName: "rankLabel"; width: parent.width; visible: text !== ""; size: Theme.small; color: Theme.muted; maxLines: 2; lineSpacing: 1 }
        }
        Column {
            id: score
            objectName: "scoreBlock"
            anchors { right: status.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 96

            Caption { width: parent.width; localizeKey: "str_challenges_score"; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter; maxLines: 1 }
            Label { objectName: "scoreLabel"; width: parent.width; weight: Font.Bold; color: Theme.darkBlue; align: Qt.AlignHCenter; maxLines: 1 }
        }
        Box {
            id: status
            objectName: "statusBack"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 156
            height: 66
            radius: Theme.gap

            Label {
                objectName: "statusLabel"
                anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                size: Theme.small
                lineSpacing: 1
                weight: Font.Bold
                align: Qt.AlignHCenter
                color: Theme.inkOn(status.color)
            }
        }
    }
    IconButton {
        id: remove
        objectName: "removeBattleButton"
        anchors.right: parent.right
        width: 103
        height: parent.height
        radius: Theme.radius
        drop: Theme.drop
        color: Theme.paleRed
        icon: "delete_outline"
        iconColor: Theme.red
    }
}
