import QtQuick
import Tarvelo

Item {
    Script.name: "TopInfoPopup"
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, 720) - 2 * Theme.margin
    height: Math.max(Theme.touch, info.height + 2 * Theme.margin)

    CardButton { objectName: "body"; anchors.fill: parent; color: Theme.ink }
    Label {
        id: info
        objectName: "text"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        maxLines: 4
        color: Theme.white
        align: Qt.AlignHCenter
    }
}
