import QtQuick
import Tarvelo

// TODO(tutorial): draw the otter on bones, with its clips.
Item {
    width: 240
    height: width

    Sprite { anchors.fill: parent; name: "Character3" }
}
