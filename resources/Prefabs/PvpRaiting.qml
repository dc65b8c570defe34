import QtQuick
import Tarvelo

Page {
    Script.name: "PvpRaiting"

    Header { id: header; localizeKey: "str_step_raiting"; setUpper: true }
    ScrollView { objectName: "list"; anchors { fill: parent; topMargin: header.height } contentHeight: 0 }
    EmptyState { y: 380; icon: "emoji_events"; localizeKey: "str_duel_rating_empty"; visible: false }
}
