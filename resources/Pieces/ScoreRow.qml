import QtQuick
import Tarvelo

// Points as a bar behind a label, with a badge for errors.
Item {
    property real barLeft: 0

    width: parent.width
    height: 60

    Box {
        x: parent.barLeft
        width: parent.width - x
        height: parent.height
        radius: Theme.gap
        color: Theme.grey

        Box { objectName: "progress"; anchors.fill: parent; radius: parent.radius; color: Theme.green; fill: 0 }
        Label { objectName: "label"; x: 20; width: parent.width - 150; height: parent.height; maxLines: 1; weight: Font.Medium }
        Badge { anchors { right: parent.right; rightMargin: 64; verticalCenter: parent.verticalCenter } visible: false }
        Label { objectName: "points"; x: parent.width - width; width: 64; height: parent.height; align: Qt.AlignHCenter; weight: Font.Bold }
    }
}
