import QtQuick
import Tarvelo

Page {
    component LanguageName: Label {
        width: (parent.width - Theme.touch) / 2 - Theme.gap
        height: parent.height
        maxLines: 1
        size: Theme.large
        weight: Font.Medium
        color: Theme.darkBlue
        align: Qt.AlignHCenter
    }
    component PlatedText: Label {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        size: Theme.heading
        lineSpacing: 1.25
    }

    Script.name: "TranslatorWin"
    footColor: Theme.card

    Header { id: header; localizeKey: "str_translator"; setUpper: true }
    Item { objectName: "wordsHigliter"; Script.name: "WordsHighliter" }
    Item {
        id: body

        readonly property real cardHeight: (height - languages.height - translate.height - hint.height - 2 * Theme.gap) / 2

        anchors { top: header.bottom; bottom: bar.top; left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }

        Item {
            id: languages
            width: parent.width
            height: 120

            LanguageName { objectName: "fromLang" }
            IconButton { objectName: "changeDirectionBtn"; anchors.centerIn: parent; icon: "swap_horiz"; color: Theme.card; drop: Theme.drop }
            LanguageName { objectName: "toLang"; anchors.right: parent.right }
        }
        Card {
            id: source
            y: languages.height
            width: parent.width
            height: body.cardHeight

            InputField {
                id: field
                objectName: "inputField"
                height: parent.height - Theme.touch
                wraps: true
                textSize: Theme.heading
                borderWidth: 0
                placeholderKey: "str_translator_input_hint"
            }
            ScrollView {
                objectName: "readView"
                anchors.fill: field
                visible: false

                Item { objectName: "wordsHigliterHolderTop" }
                PlatedText { objectName: "inputLabel" }
            }
            Rectangle { x: Theme.margin; y: field.height; width: parent.width - 2 * x; height: 2; color: field.editing ? Theme.darkBlue : Theme.line }
            BusyButton { objectName: "soundSynesFromBtn"; x: 4; anchors.bottom: parent.bottom; iconSize: 44 }
            Row {
                anchors { right: parent.right; rightMargin: 4; bottom: parent.bottom }

                ToolButton { objectName: "pasteBtn"; icon: "content_paste"; interactable: false }
                ToolButton { objectName: "editBtn"; icon: "edit" }
                ToolButton { objectName: "clearBtn"; icon: "close" }
            }
        }
        PillButton { id: translate; objectName: "translateBtn"; anchors { top: source.bottom; topMargin: Theme.gap } localizeKey: "str_translate" }
        Card {
            anchors { top: translate.bottom; topMargin: Theme.gap }
            width: parent.width
            height: body.cardHeight
            color: Theme.paleTurquoise

            ScrollView {
                anchors { fill: parent; bottomMargin: resultSound.visible ? Theme.touch : 0 }

                Item { objectName: "wordsHigliterHolderBottom" }
                PlatedText { id: result; objectName: "resultLabel" }
            }
            Icon { anchors.centerIn: parent; icon: "translate"; size: 96; opacity: 0.15; visible: !result.text && !loader.visible }
            Spinner { id: loader; objectName: "loader"; anchors.centerIn: parent; width: 72; visible: false }
            BusyButton { id: resultSound; objectName: "soundSynesToBtn"; x: 4; anchors.bottom: parent.bottom; iconSize: 44 }
        }
        Caption {
            id: hint
            anchors.bottom: parent.bottom
            width: parent.width
            height: 72
            size: Theme.small
            color: Theme.muted
            align: Qt.AlignHCenter
            localizeKey: "str_spec_lesson_tap_to_add"
        }
        // Dictation starts with a tap, so the hint for holding the microphone is never shown.
        Caption {
            objectName: "holdToRecognizeLabel"
            anchors.fill: hint
            visible: false
            size: Theme.small
            color: Theme.muted
            align: Qt.AlignHCenter
            localizeKey: "str_touch_to_speak"
        }
    }
    ActionBar {
        id: bar

        ActionTile { objectName: "pictureRecognizeBtn"; icon: "photo_camera"; localizeKey: "str_photo_recognize" }
        ActionTile { objectName: "voiceRecognitionBtn"; icon: "mic"; localizeKey: "str_voice_recognize" }
    }
}
