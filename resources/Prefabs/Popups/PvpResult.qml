import QtQuick
import Tarvelo

Sheet {
    Script.name: "PvpResult"
    spacing: Theme.gap

    component Note: Caption {
        width: parent.width
        size: Theme.small
        color: Theme.muted
        align: Qt.AlignHCenter
        maxLines: 2
    }

    SheetTitle { size: Theme.heading }
    Label { objectName: "info"; width: parent.width; height: implicitHeight + 8; valign: Qt.AlignTop; align: Qt.AlignHCenter; maxLines: 2 }
    Column {
        width: parent.width

        Versus {
            Label { objectName: "score"; width: parent.width; height: 104; size: Theme.huge; weight: Font.Bold; color: Theme.muted; align: Qt.AlignHCenter; maxLines: 1 }
        }
        Item {
            objectName: "answerTimes"
            width: parent.width
            height: 28

            Note { objectName: "playerAnswerTime"; width: 168; maxLines: 1 }
            Note { objectName: "enemyAnswerTime"; anchors.right: parent.right; width: 168; maxLines: 1 }
        }
    }
    Box {
        width: parent.width
        height: 76
        radius: Theme.radius
        color: Theme.page

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; icon: "leaderboard"; size: 40 }
        Caption { anchors { fill: parent; leftMargin: 80; rightMargin: 140 } localizeKey: "str_your_new_raiting" }
        Label {
            objectName: "newRaitingValue"
            anchors { fill: parent; leftMargin: parent.width - 140; rightMargin: Theme.margin }
            size: Theme.large
            weight: Font.Bold
            color: Theme.darkBlue
            align: Qt.AlignRight
            maxLines: 1
        }
    }
    Column {
        Script.name: "PVPHardestWordsView"
        objectName: "words"
        width: parent.width
        topPadding: 8
        spacing: 4

        Note { localizeKey: "str_spec_lesson_do_add_word"; size: Theme.body; weight: Font.Medium; color: Theme.ink }
        Note { localizeKey: "str_spec_lesson_tap_to_add" }
        ChipField { x: -30; width: parent.width + 70 }
    }
    Row {
        id: buttons

        readonly property real buttonWidth: revenge.visible ? (width - spacing) / 2 : width

        width: parent.width
        spacing: Theme.gap

        PillButton {
            objectName: "okButton"
            width: buttons.buttonWidth
            localizeKey: "str_ok"
            color: revenge.visible ? Theme.paleBlue : Theme.darkBlue
        }
        PillButton { id: revenge; objectName: "revangeButton"; width: buttons.buttonWidth; localizeKey: "str_pvp_revenge" }
    }
}
