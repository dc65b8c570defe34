import QtQuick
import Tarvelo

Item {
    id: overlay

    readonly property color dim: Qt.alpha(Theme.ink, 0.5)

    Script.name: "Tutorial"
    width: parent.width
    height: parent.height

    Item {
        objectName: "shade"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; visible: !frame.visible || frame.width === 0; color: overlay.dim }
        Item {
            id: frame
            objectName: "winForBtn"

            // The shade with a hole in it is a border wider than any screen.
            Box {
                anchors { fill: parent; margins: -overlay.height }
                visible: frame.width > 0
                color: Theme.clear
                borderColor: overlay.dim
                borderWidth: overlay.height
                radius: overlay.height + Theme.radius
            }
            Box {
                anchors { fill: parent; margins: -3 }
                visible: frame.width > 0
                color: Theme.clear
                borderColor: Theme.turquoise
                borderWidth: 6
                radius: Theme.radius + 3
            }
            // Its origin is the fingertip.
            Item {
                property real recoil: 0

                objectName: "hand"
                anchors.centerIn: parent

                Sprite { name: "tutorial_hand"; x: -38; y: parent.recoil }
            }
        }
    }
    Item {
        objectName: "labelWin"
        anchors.centerIn: parent
        width: Math.min(parent.width, 720)
        height: Math.max(bubble.height, otter.height)

        Figure {
            x: bubble.x - width + 4
            y: otter.y + 60
            width: 26
            height: 40
            points: [Qt.point(1, 1), Qt.point(0, 0.2), Qt.point(1, 0.1)]
            color: Theme.card
            strokeWidth: 6
        }
        Card {
            id: bubble
            x: 256
            y: Math.max(0, Math.min(otter.y + 80 - height / 2, parent.height - height))
            width: parent.width - x - Theme.margin
            height: Math.max(150, words.height + 60)
            radius: 36

            Blocker {}
            Column {
                id: words
                anchors.centerIn: parent
                width: parent.width - 60
                spacing: Theme.gap

                Label { objectName: "mainLabel"; width: parent.width; lineSpacing: 1.15 }
                Caption {
                    objectName: "tapLabel"
                    width: parent.width
                    localizeKey: "str_tap_to_continue"
                    size: Theme.small
                    color: Theme.muted
                    maxLines: 1
                }
            }
        }
        Mascot { id: otter; objectName: "ivrAnim"; anchors.bottom: parent.bottom; x: -12; width: 270; greets: false }
    }
    TapArea { objectName: "tapBtn"; anchors.fill: parent; blocksWheel: true }
    IconButton {
        objectName: "closeTutorial"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        color: Theme.card
        icon: "close"
    }
}
