import QtQuick
import Tarvelo

Rectangle {
    id: bar

    objectName: "topPanel"
    Script.name: "MapTopPanel"
    width: parent.width
    height: 128
    color: Theme.card

    Rectangle { y: bar.height - height; width: bar.width; height: 3; color: Theme.line }
    TapArea {
        id: level
        objectName: "levelButton"
        Place.anchorMin: Qt.point(0.5, 1)
        Place.anchorMax: Qt.point(0.5, 1)
        Place.pivot: Qt.point(0.5, 1)
        y: 12
        width: 132
        height: 108
        opacity: pressed ? 0.7 : 1

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: width
            radius: width / 2
            color: Theme.darkBlue

            Label { objectName: "levelValueLabel"; anchors.centerIn: parent; size: Theme.large; weight: Font.Bold; color: Theme.white }
        }
        Label { objectName: "levelLabel"; x: (level.width - width) / 2; y: 76; width: 156; height: 28; maxLines: 1; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
    }
    TapArea {
        id: profile
        objectName: "avatarButton"
        Place.anchorMin: Qt.point(0.5, 1)
        Place.anchorMax: Qt.point(0.5, 1)
        Place.pivot: Qt.point(0.5, 1)
        y: 12
        width: 102
        height: width
        opacity: pressed ? 0.7 : 1

        Ring { objectName: "avatarBackImg"; anchors.fill: parent; thickness: 5; color: Theme.line }
        Sprite { objectName: "avatarImg"; anchors.centerIn: parent; width: 75; height: 75; scale: 0.86; name: "emoji:🦦" }
    }
    Label {
        id: studied
        objectName: "wordsStudiedLabel"
        anchors { left: profile.right; leftMargin: Theme.gap }
        y: 20
        size: Theme.heading
        weight: Font.Bold
        color: Theme.darkBlue
    }
    Label {
        objectName: "studiedLabel"
        anchors { left: studied.left; right: changeMap.left }
        y: 70
        height: 32
        maxLines: 1
        size: Theme.small
        color: Theme.muted
    }
    IconButton { id: changeMap; objectName: "changeMapButton"; anchors { right: stats.left; verticalCenter: parent.verticalCenter } }
    IconButton {
        id: stats
        objectName: "statsButton"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        icon: "insights"
        iconSize: 52

        Box {
            objectName: "redCircleStats"
            x: 56
            y: 4
            width: 28
            height: width
            radius: width / 2
            color: Theme.red
            visible: false

            Label { anchors.centerIn: parent; text: "!"; size: Theme.small; weight: Font.Bold; color: Theme.white }
        }
    }
}
