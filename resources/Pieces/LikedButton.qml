import QtQuick
import Tarvelo

// The heart on an exercise's card.
CardButton {
    Script.name: "LikedButton"
    objectName: "likeButton"
    width: Theme.touch
    height: width
    radius: width / 2
    drop: 0
    color: Theme.clear

    Icon { objectName: "likedImage"; anchors.centerIn: parent; icon: "favorite"; color: Theme.red; visible: false }
    Icon { objectName: "notLikedImage"; anchors.centerIn: parent; icon: "favorite_border"; color: Theme.muted }
}
