import QtQuick
import Tarvelo

Caption {
    objectName: "title"
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width - 96
    size: Theme.large
    weight: Font.Bold
    color: Theme.darkBlue
    align: Qt.AlignHCenter
    maxLines: 2
}
