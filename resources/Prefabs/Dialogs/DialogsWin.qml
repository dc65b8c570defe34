import QtQuick
import Tarvelo

Page {
    id: page

    Script.name: "DialogsWin"

    Header { id: header; localizeKey: "str_dialogs_title"; setUpper: true }
    Row {
        id: tabs
        Script.name: "TabsController"
        objectName: "tabs"
        anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Tab { objectName: "dialogsTab"; width: (page.width - 2 * Theme.margin - tabs.spacing) / 2; localizeKey: "str_dialogs_tab_practice" }
        Tab { objectName: "chatsTab"; width: (page.width - 2 * Theme.margin - tabs.spacing) / 2; localizeKey: "str_dialogs_tab_chats" }
    }
    Item {
        objectName: "rootScrolls"
        Place.anchorMin: Qt.point(0, 0)
        Place.anchorMax: Qt.point(1, 1)
        y: tabs.y + tabs.height + 10
        width: page.width
        height: page.height - y

        ScrollView { objectName: "scrollDialogs"; width: page.width; height: parent.height; contentHeight: 0 }
        ScrollView { objectName: "scrollChats"; x: page.width; width: page.width; height: parent.height; contentHeight: 0 }
        Item {
            x: page.width
            width: page.width

            EmptyState { y: 220; visible: false; icon: "forum"; localizeKey: "str_dialogs_no_chats" }
        }
    }
}
