import QtQuick
import Tarvelo

DialogsRow {
    Script.name: "ChatDialogsItem"
    trailingWidth: 220

    Avatar {
        objectName: "avatar"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 76

        Box { objectName: "chatRedCircle"; x: 54; width: 26; height: width; radius: width / 2; color: Theme.red }
    }
    Column {
        anchors { right: duel.left; verticalCenter: parent.verticalCenter }
        width: 120

        Caption { width: parent.width; maxLines: 2; lineSpacing: 1; localizeKey: "str_your_games"; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
        Label { objectName: "additionInfo"; width: parent.width; weight: Font.Bold; align: Qt.AlignHCenter }
    }
    IconButton {
        id: duel
        objectName: "pvpButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        icon: "sports_kabaddi"
    }
}
