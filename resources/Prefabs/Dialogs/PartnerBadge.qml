import QtQuick
import Tarvelo

Box {
    objectName: "avatarBack"
    width: 76
    height: width
    radius: width / 2
    color: Theme.paleBlue

    Sprite { objectName: "avatar"; anchors.centerIn: parent; width: 52; height: width }
}
