import QtQuick
import Tarvelo

// To code a `Child<StepProgress>`. Its name, when it has one, stands above it.
Item {
    Script.name: "StepProgress"
    width: parent.width
    height: 36

    Label {
        objectName: "nameLabel"
        anchors { left: track.left; right: track.right; bottom: track.top; bottomMargin: 4 }
        size: Theme.small
        color: Theme.muted
        align: Qt.AlignHCenter
        maxLines: 1
    }
    Label {
        objectName: "currentValueLabel"
        width: 40
        height: parent.height
        size: Theme.small
        weight: Font.Bold
        color: Theme.darkBlue
        align: Qt.AlignHCenter
    }
    Box {
        id: track
        anchors { fill: parent; leftMargin: 48; rightMargin: 48; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        color: Theme.line

        Item {
            objectName: "bar"
            anchors { fill: parent; margins: 3 }

            Box {
                property real share: 0

                objectName: "cilinder"
                x: Math.max(0, parent.width * share - width / 2)
                width: height
                height: parent.height
                radius: height / 2
                color: Theme.green
            }
        }
    }
    Label {
        objectName: "maxValueLabel"
        anchors.right: parent.right
        width: 40
        height: parent.height
        size: Theme.small
        weight: Font.Bold
        color: Theme.muted
        align: Qt.AlignHCenter
    }
}
