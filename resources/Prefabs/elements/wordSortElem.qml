import QtQuick
import Tarvelo

CardButton {
    Script.name: "WordSortElem"
    Place.anchorMin: Qt.point(0.5, 1)
    Place.anchorMax: Qt.point(0.5, 1)
    Place.pivot: Qt.point(0.5, 1)

    Label {
        objectName: "label"
        anchors { fill: parent; margins: 4; leftMargin: 20; rightMargin: logo.visible ? 48 : 20 }
        size: Theme.large
        minSize: Theme.small
        weight: Font.Medium
        align: Qt.AlignHCenter
    }
    Icon {
        id: logo
        objectName: "audioLogo"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: "volume_up"
        size: 28
    }
}
