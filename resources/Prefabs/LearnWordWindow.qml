import QtQuick
import Tarvelo

Page {
    id: page

    readonly property real contentWidth: Math.min(width, 800) - 2 * Theme.margin

    component Line: Label {
        width: parent.width
        align: Qt.AlignHCenter
    }

    Script.name: "LearnWordWindow"

    Header { localizeKey: "str_learn"; AutoSoundButton {} }
    StepProgress {
        id: steps
        objectName: "stepProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.headerHeight + Theme.gap
        width: page.contentWidth
    }
    Card {
        objectName: "card"
        anchors { top: steps.bottom; topMargin: Theme.gap; bottom: buttons.top; bottomMargin: Theme.margin }
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.contentWidth

        // The word stays where it is from card to card, however long the example.
        Column {
            x: Theme.margin
            y: (parent.height - 200 - height) / 2
            width: parent.width - 2 * x
            spacing: Theme.gap

            Line { objectName: "wordLabel"; height: 124; size: Theme.huge; minSize: Theme.body; weight: Font.Bold }
            Line { objectName: "transcriptionLabel"; height: 56; size: Theme.large; color: Theme.muted; valign: Qt.AlignTop }
            SoundButton { anchors.horizontalCenter: parent.horizontalCenter; width: 104 }
            Line { objectName: "answerLabel"; height: 128; size: 48; minSize: Theme.body; weight: Font.Medium; color: Theme.darkBlue }
        }
        Box {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: Math.max(168, example.height + 2 * Theme.margin)
            radius: Theme.gap
            color: example.visible ? Theme.page : Theme.clear

            ExampleSentence {
                id: example
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.margin
                width: parent.width - x - 8
                textSize: Theme.large
            }
        }
    }
    Column {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: page.contentWidth
        spacing: Theme.gap

        QuietButton { objectName: "knownButton" }
        PillButton { objectName: "nextButton" }
    }
}
