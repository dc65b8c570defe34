import QtQuick
import Tarvelo

Page {
    Script.name: "PvpUserListWin"

    Header { id: header; localizeKey: "str_favorites"; setUpper: true }
    ScrollView {
        objectName: "list"
        anchors { fill: parent; topMargin: header.height }
        contentHeight: 0

        Caption {
            x: 2 * Theme.margin
            y: 12
            width: parent.width - 2 * x
            height: 88
            localizeKey: "str_favorites_info"
            color: Theme.muted
            align: Qt.AlignHCenter
        }
    }
    EmptyState { y: 500; icon: "group_add"; localizeKey: "str_favorites_empty"; visible: false }
}
