import QtQuick
import Tarvelo

Item {
    Script.name: "FavoriteListElem"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 0.5)
    width: parent.width - 2 * Theme.margin
    height: 103

    CardButton {
        objectName: "duelButton"
        anchors.fill: parent

        Box {
            id: duelMark
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 72
            height: 72
            radius: 20
            color: Theme.darkBlue

            Icon { anchors.centerIn: parent; icon: "play_arrow"; color: Theme.white }
        }
    }
    Avatar { objectName: "avatar"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 66 }
    Label { id: name; objectName: "playerName"; x: 96; y: 16; width: record.x - x - 8; height: 38; weight: Font.Medium; minSize: Theme.small; maxLines: 1 }
    Label { objectName: "rank"; x: name.x; y: 54; width: name.width; height: 30; size: Theme.small; maxLines: 1; color: Theme.muted }
    Label {
        id: record
        objectName: "record"
        anchors.right: remove.left
        y: name.y
        width: 120
        height: name.height
        size: Theme.large
        weight: Font.Bold
        maxLines: 1
        color: Theme.faint
        align: Qt.AlignHCenter
    }
    Caption { x: record.x; y: 54; width: record.width; height: 30; localizeKey: "str_your_games"; size: Theme.small; maxLines: 1; color: Theme.muted; align: Qt.AlignHCenter }
    IconButton { id: remove; objectName: "deleteButton"; anchors { right: chat.left; verticalCenter: parent.verticalCenter } width: 68; height: Theme.touch; icon: "delete_outline"; iconSize: 38; iconColor: Theme.faint }
    IconButton {
        id: chat
        objectName: "chatButton"
        x: duelMark.x - width - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: Theme.touch
        icon: "chat_bubble_outline"
        iconSize: 38

        Badge { x: 42; y: 16; width: 22; height: 22 }
    }
}
