import QtQuick
import Tarvelo

Item {
    id: row

    property bool own: false

    Script.name: "RaitingElement"
    Place.anchorMin: Qt.point(0, 1)
    Place.anchorMax: Qt.point(1, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: 98

    Card { objectName: "back"; anchors.fill: parent }
    Label {
        objectName: "place"
        x: 6
        width: 60
        height: parent.height
        size: Theme.large
        weight: Font.Bold
        maxLines: 1
        color: Theme.darkBlue
        align: Qt.AlignHCenter
    }
    Avatar { id: avatar; objectName: "avatar"; x: 68; y: 11; width: 73 }
    Item { objectName: "stars"; anchors.horizontalCenter: avatar.horizontalCenter; y: 83; scale: 0.6 }
    Label {
        id: name
        objectName: "playerName"
        x: 156
        y: learned.text ? 14 : 30
        width: (chat.visible ? chat.x : score.x - Theme.gap) - x
        height: 38
        weight: Font.Medium
        minSize: Theme.small
        maxLines: 1
    }
    Label { id: learned; objectName: "learnedWords"; x: name.x; y: 52; width: name.width; height: 30; size: Theme.small; maxLines: 1; color: Theme.muted }

    // The whole row takes the tap; this is what shows it.
    TapArea {
        id: button

        property color color: interactable ? Theme.darkBlue : Theme.paleBlue

        objectName: "rowButton"
        anchors.fill: parent

        Box {
            anchors { right: parent.right; rightMargin: 13; verticalCenter: parent.verticalCenter }
            width: 72
            height: 72
            radius: 20
            color: button.color

            Sprite { objectName: "modeIcon"; anchors.centerIn: parent; color: button.color === Theme.paleBlue ? Theme.muted : Theme.white }
        }
        Box { anchors.fill: parent; visible: button.pressed; radius: Theme.radius; color: Theme.ink; opacity: 0.12 }
    }
    IconButton { id: chat; objectName: "chatButton"; anchors { right: score.left; verticalCenter: parent.verticalCenter } width: 76; height: Theme.touch; icon: "chat_bubble_outline"; iconSize: 36 }
    Box {
        id: score
        anchors { right: parent.right; rightMargin: button.visible ? 95 : Theme.gap; verticalCenter: parent.verticalCenter }
        width: button.visible ? 90 : 120
        height: button.visible ? 48 : 72
        radius: Theme.radius
        color: row.own && button.visible ? Theme.darkBlue : Theme.clear

        Label {
            objectName: "result"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 10
            height: 48
            size: button.visible ? Theme.body : Theme.large
            weight: Font.Bold
            maxLines: 1
            color: Theme.darkBlue
            align: Qt.AlignHCenter
        }
        Label { objectName: "resultCaption"; y: 42; width: parent.width; height: 28; size: Theme.small; color: row.own ? Theme.ink : Theme.muted; align: Qt.AlignHCenter }
    }
}
