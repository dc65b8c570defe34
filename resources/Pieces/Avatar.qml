import QtQuick
import Tarvelo

// A player's picture in its halo. To code an `Image`: setSprite for the picture, setColor for the halo.
Item {
    id: avatar

    property alias name: picture.name
    property color color: Theme.line

    width: Theme.touch
    height: width

    Box {
        anchors.fill: parent
        radius: width / 2
        color: Theme.card
        borderWidth: Math.max(4, width / 18)
        borderColor: avatar.color
    }
    Sprite { id: picture; anchors.centerIn: parent; width: avatar.width * 0.62; height: width }
}
