import QtQuick
import Tarvelo

LetterQuizPage {
    Script.name: "TypeQuizWin"
    cardShare: 0.35

    SoundButton { anchors.horizontalCenter: parent.horizontalCenter; width: 112 }
    Caption {
        width: parent.width
        height: 36
        localizeKey: "str_tap_to_listen"
        size: Theme.small
        color: Theme.muted
        align: Qt.AlignHCenter
        valign: Qt.AlignTop
    }
}
