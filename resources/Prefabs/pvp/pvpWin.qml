import QtQuick
import Tarvelo

Page {
    Script.name: "PvpWin"

    component Score: Label {
        width: parent.width / 2 - 18
        height: 100
        size: Theme.huge
        weight: Font.Bold
        maxLines: 1
    }

    Header {
        id: header
        localizeKey: "str_pvp_duel"
        setUpper: true

        IconButton { objectName: "favoriteButton" }
        IconButton {
            objectName: "chatButton"
            icon: "chat_bubble"

            Badge { objectName: "chatBadge"; anchors { right: parent.right; top: parent.top; margins: 4 } visible: false }
        }
    }
    Card {
        id: panel
        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        height: 184

        Versus {
            y: Theme.gap

            Score { objectName: "playerScore"; align: Qt.AlignRight; color: Theme.green }
            Score { anchors.horizontalCenter: parent.horizontalCenter; text: ":"; align: Qt.AlignHCenter; color: Theme.muted }
            Score { objectName: "enemyScore"; anchors.right: parent.right; color: Theme.red }
            StepProgress { objectName: "turns"; y: 112 }
        }
    }
    Item {
        objectName: "board"
        anchors { top: panel.bottom; bottom: situation.top; left: parent.left; right: parent.right; margins: Theme.margin }
    }
    Card {
        id: situation
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        height: 108

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 4

            Label { objectName: "titleLabel"; width: parent.width; size: Theme.large; weight: Font.Bold; color: Theme.darkBlue; align: Qt.AlignHCenter; maxLines: 1 }
            Label { objectName: "adviceLabel"; width: parent.width; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter; maxLines: 1 }
        }
    }
}
