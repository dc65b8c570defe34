import QtQuick
import Tarvelo

// Takes a hint. Its badge counts those that are left.
CardButton {
    id: button

    objectName: "hintButton"
    anchors.horizontalCenter: parent.horizontalCenter
    width: face.width + 3 * Theme.margin
    height: Theme.touch
    radius: height / 2
    drop: 0
    color: Theme.turquoise
    opacity: interactable ? 1 : 0.5

    Row {
        id: face
        anchors.centerIn: parent
        spacing: 8

        Icon { icon: "lightbulb"; size: 40; color: Theme.inkOn(button.color) }
        Caption { height: 40; localizeKey: "str_hint"; weight: Font.Medium; color: Theme.inkOn(button.color) }
    }
    Badge { anchors { right: parent.right; top: parent.top; margins: -4 } }
}
