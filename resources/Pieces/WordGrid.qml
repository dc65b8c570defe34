import QtQuick
import Tarvelo

// A page of twelve words over paging and sorting buttons: name the view's class in `Script.name`.
Item {
    property alias emptyIcon: empty.icon
    property alias emptyKey: empty.localizeKey

    component PageButton: IconButton {
        width: 128
        height: Theme.touch
        radius: height / 2
        drop: Theme.drop
        color: Theme.card
        iconSize: 72
        iconColor: Theme.grey
    }

    Grid {
        id: grid

        property real cellWidth
        property real cellHeight

        objectName: "grid"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: pager.top }
        width: 2 * cellWidth
        columns: 2
        rowSpacing: 5

        Repeater {
            model: 12

            Item {
                objectName: "slot"
                Script.name: "WordStatisticPlace"
                width: grid.cellWidth
                height: grid.cellHeight
                visible: false

                CardButton {
                    objectName: "card"
                    anchors { fill: parent; leftMargin: index % 2 ? 8 : 12; rightMargin: index % 2 ? 12 : 8; bottomMargin: 11 }

                    Label { objectName: "number"; x: 20; y: word.y - 26; height: 26; size: Theme.small; color: Theme.faint }
                    Label { id: word; objectName: "word"; x: 20; y: parent.height / 2 - 26; width: parent.width - 2 * x; height: 42; maxLines: 1; size: Theme.large; weight: Font.Bold }
                    Label { objectName: "translation"; x: 20; y: word.y + word.height; width: word.width; height: 38; minSize: Theme.small }
                }
            }
        }
    }
    EmptyState { id: empty; anchors.verticalCenter: grid.verticalCenter; visible: false }
    Row {
        id: pager
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap
        visible: !empty.visible

        PageButton { id: previous; objectName: "previousPage"; icon: "chevron_left" }
        QuietButton {
            objectName: "sortButton"
            width: pager.width - 2 * (previous.width + pager.spacing)
            localizeKey: "str_sort_popup_title"

            Spinner { objectName: "loader"; x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; width: 32; visible: false }
        }
        PageButton { objectName: "nextPage"; icon: "chevron_right" }
    }
}
