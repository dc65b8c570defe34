import QtQuick
import Tarvelo

Box {
    id: bubble

    Script.name: "DialogChatMessage"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 1)
    radius: Theme.radius

    Column {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: bubble.width - 2 * x
        spacing: 4

        Label { objectName: "messageLabel"; width: parent.width; maxLines: bubble.height > 140 ? 4 : 2; lineSpacing: 1 }
        Label { objectName: "translatedLabel"; width: parent.width; maxLines: bubble.height > 140 ? 4 : 2; lineSpacing: 1; size: Theme.small; color: Theme.muted }
    }
    IconButton {
        objectName: "soundBtn"
        Place.anchorMin: Qt.point(0.5, 0.5)
        Place.anchorMax: Qt.point(0.5, 0.5)
        Place.pivot: Qt.point(0.5, 0.5)
        width: 70
        icon: "volume_up"
        iconSize: 40
    }
}
