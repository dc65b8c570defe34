import QtQuick
import Tarvelo

QuizPage {
    id: page

    component Note: Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.contentWidth
        color: Theme.muted
        align: Qt.AlignHCenter
    }

    Script.name: "GameTypeVoiceRecognizeWin"

    QuestionCard {
        id: card
        height: (page.height - y) * 0.4

        SoundButton { anchors.horizontalCenter: parent.horizontalCenter }
        Note { localizeKey: "str_tap_to_listen"; size: Theme.small }
    }
    Label {
        objectName: "answerLabel"
        anchors { top: card.bottom; bottom: speak.top; horizontalCenter: parent.horizontalCenter; margins: Theme.margin }
        width: page.contentWidth
        size: 56
        weight: Font.Medium
        color: Theme.darkBlue
        align: Qt.AlignHCenter
    }
    IconButton {
        id: speak
        objectName: "speakButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
        width: 208
        icon: unavailable.visible ? "mic_off" : "mic"
        iconSize: 104
        iconColor: Theme.white
        color: unavailable.visible ? Theme.faint : Theme.darkBlue
    }
    Note {
        anchors { top: speak.bottom; topMargin: 40 }
        visible: !unavailable.visible
        localizeKey: "str_tap_to_speak"
    }
    Note {
        id: unavailable
        objectName: "unavailableNote"
        anchors { top: speak.bottom; topMargin: 40 }
        visible: false
        localizeKey: "str_speech_unavailable"
    }
}
