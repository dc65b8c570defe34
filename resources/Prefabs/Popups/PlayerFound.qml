import QtQuick
import Tarvelo

Sheet {
    Script.name: "PlayerFinded"
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_match_playerSearch"; setUpper: true }
    SheetText { localizeKey: "str_match_playerFinded"; height: implicitHeight }
    PlayerIntro {
        bottomPadding: 8

        Label { objectName: "wordsLearned"; width: parent.width; color: Theme.muted; align: Qt.AlignHCenter; maxLines: 1 }
        Row {
            objectName: "lastVisit"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Caption { localizeKey: "str_lastOnline"; size: Theme.small; color: Theme.muted }
            Label { objectName: "lastVisitTime"; size: Theme.small; color: Theme.muted }
        }
    }
    PillButton { objectName: "okButton"; localizeKey: "str_attack" }
}
