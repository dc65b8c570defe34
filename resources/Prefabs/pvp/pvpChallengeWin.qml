import QtQuick
import Tarvelo

Page {
    Script.name: "PvpChellingeWin"

    component Way: CardButton {
        id: way

        property alias icon: glyph.icon
        property alias localizeKey: caption.localizeKey
        readonly property bool isMain: Qt.colorEqual(color, Theme.darkBlue)

        width: (parent.width - 2 * Theme.gap) / 3
        height: 184

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            size: 64
            color: way.isMain ? Theme.white : Theme.darkBlue
        }
        Caption {
            id: caption
            anchors { fill: parent; topMargin: 98; leftMargin: 12; rightMargin: 12; bottomMargin: 12 }
            weight: Font.Medium
            align: Qt.AlignHCenter
            color: Theme.inkOn(way.color)
        }
    }
    component Heading: Caption {
        Place.anchorMin: Qt.point(0.5, 1)
        Place.anchorMax: Qt.point(0.5, 1)
        Place.pivot: Qt.point(0.5, 0.5)
        x: Theme.margin + 8
        width: parent.width - 2 * x
        height: 48
        size: Theme.large
        weight: Font.Bold
        color: Theme.darkBlue
    }

    Header {
        id: header
        localizeKey: "str_challenges"
        setUpper: true

        IconButton { objectName: "raitingButton"; icon: "leaderboard" }
    }
    Row {
        id: ways
        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Way { objectName: "randomButton"; icon: "casino"; localizeKey: "str_newChallenge_random"; color: Theme.darkBlue }
        Way { objectName: "byIdButton"; icon: "person_search"; localizeKey: "str_pvp_match_id" }
        Way {
            objectName: "favoritesButton"
            icon: "star"
            localizeKey: "str_newChallenge_favorites"

            Badge { objectName: "favoritesBadge"; anchors { right: parent.right; top: parent.top; margins: 12 } visible: false }
        }
    }
    ScrollView {
        id: scroll
        objectName: "scroll"
        anchors { top: ways.bottom; topMargin: Theme.drop; bottom: parent.bottom; left: parent.left; right: parent.right }
        contentHeight: 0

        Heading { objectName: "currentLabel"; y: 36; localizeKey: "str_challenges_carrent" }
        Caption {
            objectName: "noCurrentLabel"
            x: Theme.margin + 8
            y: 82
            localizeKey: "str_challenges_none_current"
            size: Theme.small
            color: Theme.muted
        }
        Heading { objectName: "pastLabel"; localizeKey: "str_challenges_past" }
    }
    EmptyState { y: scroll.y + (scroll.height - height) * 0.4; icon: "hexagon"; localizeKey: "str_challenges_empty" }
}
