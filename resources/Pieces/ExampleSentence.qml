import QtQuick
import Tarvelo

// A word's example in both languages, with a button that speaks it.
Item {
    id: example

    property int textSize: Theme.body

    objectName: "example"
    Script.name: "ExampleSentence"
    width: parent.width
    height: Math.max(Theme.touch, texts.height)

    Column {
        id: texts
        anchors { left: parent.left; right: speak.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8

        Label { objectName: "sentenceFromLabel"; width: parent.width; size: example.textSize; maxLines: 4 }
        Label { objectName: "sentenceToLabel"; width: parent.width; maxLines: 4; color: Theme.muted }
    }
    BusyButton {
        id: speak
        objectName: "sentenceSoundButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    }
}
