import QtQuick
import Tarvelo

// A course's tab, with room for a count under its name.
CardButton {
    Place.pivot: Qt.point(0.5, 1)
    height: Theme.touch

    Label {
        objectName: "Text"
        anchors { fill: parent; margins: 6; bottomMargin: infoBack.visible ? 44 : 6 }
        size: Theme.small
        weight: Font.Bold
        maxLines: 1
        align: Qt.AlignHCenter
    }
    Box {
        id: infoBack
        objectName: "infoBack"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 64
        height: 32
        radius: height / 2
        visible: false

        Label { objectName: "info"; anchors.centerIn: parent; size: Theme.small; weight: Font.Bold }
    }
}
