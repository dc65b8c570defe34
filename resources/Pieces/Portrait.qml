import QtQuick
import Tarvelo

// To code a `Child<PlayerPortrait>`: an avatar with the exam stars on its lower edge.
Item {
    Script.name: "PlayerPortrait"
    objectName: "portrait"
    width: Theme.touch
    height: width

    Avatar { objectName: "avatar"; anchors.fill: parent }
    Box {
        anchors.centerIn: stars
        width: (stars.children.length * 15.4 + 10) * stars.scale
        height: 20 * stars.scale
        radius: height / 2
        color: Theme.paleTurquoise
        visible: stars.children.length > 0
    }
    Item {
        id: stars
        objectName: "starAnchor"
        x: parent.width / 2
        y: parent.height - 4
        scale: Math.max(1, parent.width / 100)
    }
}
