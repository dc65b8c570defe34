import QtQuick
import Tarvelo

CardButton {
    Place.pivot: Qt.point(0.5, 1)
    height: Theme.touch

    Label {
        objectName: "Text"
        anchors { fill: parent; margins: 6 }
        size: Theme.small
        weight: Font.Bold
        maxLines: 1
        align: Qt.AlignHCenter
    }
}
