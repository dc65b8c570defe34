import QtQuick
import Tarvelo

Page {
    Script.name: "DuelStat"

    Header { id: header }
    Card {
        id: panel
        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        height: 184

        Versus {
            y: Theme.gap

            Label { id: tally; objectName: "tally"; width: parent.width; height: 104; size: Theme.huge; weight: Font.Bold; color: Theme.darkBlue; align: Qt.AlignHCenter }
            Caption {
                y: 116
                width: parent.width
                height: 40
                visible: tally.text !== ""
                localizeKey: "str_pvp_right_answers"
                size: Theme.small
                color: Theme.muted
                align: Qt.AlignHCenter
            }
            Icon { anchors.centerIn: parent; visible: tower.visible; icon: "shield"; size: 72 }
        }
    }
    ScrollView {
        id: scroll
        objectName: "scroll"
        anchors { top: panel.bottom; topMargin: Theme.drop; bottom: ok.top; bottomMargin: Theme.gap; left: parent.left; right: parent.right }
        contentHeight: 0
    }
    EmptyState { id: tower; objectName: "towerState"; anchors.verticalCenter: scroll.verticalCenter; visible: false; icon: "castle" }
    PillButton {
        id: ok
        objectName: "okButton"
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin + 8; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
        localizeKey: "str_pvp_to_board"
    }
}
