import QtQuick
import Tarvelo

Box {
    objectName: "infoBack"
    height: width
    radius: width / 2

    Icon { objectName: "stateIcon"; anchors.centerIn: parent; icon: "emoji_events"; size: parent.width * 0.66 }
}
