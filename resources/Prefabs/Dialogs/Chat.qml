import QtQuick
import Tarvelo

Page {
    Script.name: "Chat"
    footColor: Theme.card

    Header { id: header }
    ScrollView {
        objectName: "messages"
        anchors { top: header.bottom; bottom: bar.top }
        width: parent.width
        contentHeight: 0
    }
    EmptyState { y: 380; icon: "forum"; localizeKey: "str_chat_empty"; visible: false }
    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch + 2 * Theme.gap
        color: Theme.card

        Rectangle { width: parent.width; height: 3; color: Theme.line }
        InputField {
            objectName: "messageInput"
            x: Theme.margin
            y: Theme.gap
            width: send.x - x - Theme.gap
            radius: height / 2
            color: Theme.page
            placeholderKey: "str_chat_placeholder"
            maximumLength: 1000
        }
        IconButton {
            id: send
            objectName: "sendButton"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            color: Theme.darkBlue
            icon: "send"
            iconSize: 40
            iconColor: Theme.white
        }
    }
}
