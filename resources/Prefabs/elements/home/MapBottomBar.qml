import QtQuick
import Tarvelo

Rectangle {
    id: bar

    component Destination: CardButton {
        property alias icon: glyph.icon
        property alias localizeKey: caption.localizeKey

        width: parent.width / 6
        height: parent.height
        drop: 0
        color: Theme.clear

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 52 }
        Caption { id: caption; x: 4; y: 72; width: parent.width - 8; height: 30; maxLines: 1; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
        Badge { x: parent.width / 2 + 12; y: 4; visible: false }
    }

    objectName: "bottomPanel"
    Script.name: "MapBottomPanel"
    width: parent.width
    height: 120
    color: Theme.card

    Rectangle { width: bar.width; height: 2; color: Theme.line }
    Row {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 4; bottomMargin: 2 }

        Destination { objectName: "listsButton"; icon: "playlist_add"; localizeKey: "str_bar_lists" }
        Destination { objectName: "dialogsButton"; icon: "forum"; localizeKey: "str_bar_dialogs" }
        Destination { objectName: "translatorButton"; icon: "translate"; localizeKey: "str_bar_translator" }
        Destination { objectName: "duelsButton"; icon: "hexagon"; localizeKey: "str_bar_duels" }
        Destination { objectName: "ratingButton"; icon: "leaderboard"; localizeKey: "str_bar_rating" }
        Destination { objectName: "profileButton"; icon: "person"; localizeKey: "str_bar_profile" }
    }
}
