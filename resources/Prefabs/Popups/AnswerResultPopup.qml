import QtQuick
import Tarvelo

Sheet {
    Script.name: "AnswerResultPopup"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Icon { objectName: "verdictIcon"; size: 44 }
        Label { objectName: "failLabel"; height: 44; size: Theme.large; weight: Font.Bold }
    }
    Item {
        width: parent.width
        height: word.height

        Column {
            id: word
            width: sound.x - 8
            spacing: 4

            Label { objectName: "fromLabel"; width: parent.width; height: 76; size: 48; minSize: Theme.small; weight: Font.Bold }
            Label { objectName: "transcriptionLabel"; width: parent.width; maxLines: 1; color: Theme.muted }
            Label {
                objectName: "toLabel"
                width: parent.width
                maxLines: 2
                size: Theme.large
                weight: Font.Medium
                color: Theme.darkBlue
            }
        }
        SoundButton { id: sound; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    Rectangle { width: parent.width; height: 2; color: Theme.line }
    ExampleSentence {}
    Caption { objectName: "sentencePlaceholder"; width: parent.width; localizeKey: "str_sentence_placeholder"; color: Theme.muted }
    QuietButton { objectName: "addToSpecButton"; localizeKey: "str_add_answer_to_list" }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
