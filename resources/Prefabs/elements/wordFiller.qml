import QtQuick
import Tarvelo

TapArea {
    id: chip

    Script.name: "WordFillerButton"
    opacity: pressed ? 0.6 : 1

    Box { objectName: "back"; anchors.fill: parent; radius: height / 2; color: Theme.grey }
    Box { objectName: "progress"; anchors.fill: parent; radius: height / 2; color: Theme.green; fill: 0 }
    Box { objectName: "outline"; anchors.fill: parent; radius: height / 2; color: Theme.clear; borderWidth: 2; borderColor: Theme.line }
    Label {
        objectName: "word"
        anchors.centerIn: parent
        height: 44
        size: (Theme.small + Theme.body) / 2
        weight: Font.Medium
    }
    Badge { x: chip.width - width + 8; y: -8; height: 28; visible: false }
}
