import QtQuick
import Tarvelo

// A round button with the control "icon", and no ground unless it is given a colour.
CardButton {
    property alias icon: glyph.icon
    property alias iconColor: glyph.color
    property alias iconSize: glyph.size

    width: Theme.touch
    height: width
    radius: width / 2
    drop: 0
    color: Theme.clear

    Icon { id: glyph; objectName: "icon"; anchors.centerIn: parent }
}
