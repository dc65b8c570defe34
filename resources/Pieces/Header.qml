import QtQuick
import Tarvelo

// A window's top bar, with the controls "backButton" and "title". Children go to its right end.
Rectangle {
    default property alias actions: actionRow.data
    property alias localizeKey: title.localizeKey
    property alias setUpper: title.setUpper

    width: parent.width
    height: Theme.headerHeight
    color: Theme.card

    data: [
        Rectangle { y: parent.height - height; width: parent.width; height: 3; color: Theme.line },
        IconButton { objectName: "backButton"; x: 8; anchors.verticalCenter: parent.verticalCenter; icon: "arrow_back" },
        Caption {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            width: parent.width - 2 * (Math.max(Theme.touch, actionRow.width) + Theme.gap)
            height: 80
            size: Theme.large
            weight: Font.Bold
            color: Theme.darkBlue
            align: Qt.AlignHCenter
        },
        Row {
            id: actionRow
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        }
    ]
}
