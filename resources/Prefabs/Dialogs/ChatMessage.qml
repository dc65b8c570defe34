import QtQuick
import Tarvelo

Item {
    id: bubble

    readonly property real textHeight: message.implicitHeight + (translated.visible ? translated.height : 0)
    readonly property real neededHeight: textHeight + 50

    Script.name: "ChatMessageCell"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 1)

    Card { objectName: "back"; anchors.fill: parent }
    Item { objectName: "highliter"; Script.name: "WordsHighliter" }
    Item { objectName: "messageHighlights"; anchors.fill: message }
    Label {
        id: message
        objectName: "message"
        x: Theme.margin
        y: 14 + (bubble.height - bubble.neededHeight) / 2
        width: parent.width - 2 * x
    }
    Item {
        id: translated
        objectName: "translationHolder"
        anchors { left: message.left; right: message.right; top: message.bottom }
        height: translation.y + translation.implicitHeight
        visible: false

        Rectangle { y: 10; width: parent.width; height: 2; color: Theme.ink; opacity: 0.1 }
        Item { objectName: "translationHighlights"; anchors.fill: translation }
        Label { id: translation; objectName: "translation"; y: 22; width: parent.width; color: Theme.darkBlue }
    }
    Label { id: time; objectName: "time"; anchors { right: parent.right; rightMargin: 20; bottom: parent.bottom; bottomMargin: 6 } size: Theme.small; color: Theme.muted }
    Icon { objectName: "unseenMark"; anchors { right: time.left; rightMargin: 8; verticalCenter: time.verticalCenter } icon: "fiber_manual_record"; size: 20 }
    Item {
        property bool onLeft: false

        objectName: "sidePanel"
        x: onLeft ? -width - 8 : parent.width + 8
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch
        height: width

        IconButton { objectName: "translateButton"; icon: "translate"; iconSize: 40; visible: false }
        BusyButton { objectName: "speakButton"; iconSize: 40; visible: false }
    }
}
