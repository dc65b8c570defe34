import QtQuick
import Tarvelo

// The map's search box. Its results hang below it, so it must be drawn after whatever lies there.
Item {
    Script.name: "WordSearch"
    objectName: "wordSearch"
    width: parent.width
    height: Theme.touch

    TapArea {
        objectName: "touchCatcher"
        x: -width / 3
        y: parent.height + Theme.gap / 2
        width: 3 * parent.width
        height: 4 * parent.width
        blocksWheel: true

        Rectangle { anchors.fill: parent; color: Theme.page; opacity: 0.94 }
    }
    InputField {
        objectName: "inputField"
        radius: height / 2
        icon: "search"
        placeholderKey: "str_search_placeholder"
        rightPadding: Theme.touch
    }
    Icon {
        objectName: "plsImg"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        icon: "playlist_add"
        size: 40
        color: Theme.faint
    }
    IconButton { objectName: "clsBtn"; anchors.right: parent.right; icon: "close"; iconSize: 40; iconColor: Theme.muted }
    Item { objectName: "resultHolder"; y: parent.height + Theme.gap / 2; width: parent.width }
    EmptyState {
        objectName: "nothingFound"
        y: parent.height + 2 * Theme.margin
        icon: "search_off"
        localizeKey: "str_search_nothing_found"
        visible: false
    }
}
