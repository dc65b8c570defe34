import QtQuick
import Tarvelo

// One of the answers of a choice pop-up: a picture, a name and a line under it.
CardButton {
    id: choice

    property alias sprite: picture.name
    property alias nameKey: name.localizeKey
    property alias infoKey: info.localizeKey
    property real endWidth: Theme.margin

    width: parent.width
    height: 132

    Box {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch
        height: width
        radius: Theme.radius
        color: Theme.paleTurquoise

        Sprite { id: picture; anchors.centerIn: parent; width: 52; height: 52 }
    }
    Column {
        x: 128
        anchors.verticalCenter: parent.verticalCenter
        width: choice.width - x - choice.endWidth
        spacing: 4

        Caption { id: name; width: parent.width; maxLines: 1; size: Theme.large; weight: Font.Medium }
        Caption { id: info; width: parent.width; maxLines: 2; size: Theme.small; color: Theme.muted }
    }
}
