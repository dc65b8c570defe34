import QtQuick
import Tarvelo

Sheet {
    Script.name: "AddNewWordPopup"
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_add_new_word_title"; setUpper: true; size: Theme.body }
    Item {
        width: parent.width
        height: translation.y + Math.max(translation.height, 48)

        Label { id: word; objectName: "fromLabel"; width: sound.x - Theme.gap; height: 88; maxLines: 1; size: Theme.huge; minSize: Theme.large; weight: Font.Bold }
        Caption { id: sounds; objectName: "transcriptionLabel"; y: word.height; width: word.width; height: 40; maxLines: 1; color: Theme.muted; localizeKey: "str_transcription_placeholder" }
        Label { id: translation; objectName: "toLabel"; y: sounds.y + sounds.height + 8; width: parent.width; maxLines: 3; size: Theme.heading; weight: Font.Medium; color: Theme.darkBlue }
        Spinner { objectName: "loader"; y: translation.y; width: 48; visible: false }
        IconButton { id: sound; objectName: "soundBtn"; anchors.right: parent.right; y: 8; icon: "volume_up"; color: Theme.turquoise; iconColor: Theme.white }
    }
    Box {
        width: parent.width
        height: Math.max(sentences.height, Theme.touch) + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.page

        Column {
            id: sentences
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: sentenceButton.x - x
            spacing: 8

            Label { objectName: "sentenceFromLabel"; width: parent.width; maxLines: 4 }
            Label { objectName: "sentenceToLabel"; width: parent.width; maxLines: 4; color: Theme.muted }
        }
        Caption {
            objectName: "santensPlaseholderLabel"
            anchors { fill: parent; margins: Theme.margin }
            align: Qt.AlignHCenter
            color: Theme.muted
            localizeKey: "str_sentence_placeholder"
        }
        BusyButton { id: sentenceButton; objectName: "sentenceBtn"; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
    }
    PillButton { objectName: "addToSpecLesson"; localizeKey: "str_spec_lesson_add_word" }
}
