import QtQuick
import Tarvelo

QuizPage {
    id: page

    Script.name: "FullKeyboardCustom"
    footColor: Theme.card

    QuestionCard { id: card; height: (keyboard.y - y) * 0.42; textSize: 60 }
    FittingArea {
        anchorName: "answerPlaceAnchor"
        anchors { top: card.bottom; bottom: hint.visible ? hint.top : keyboard.top; margins: Theme.gap }
        width: page.contentWidth
    }
    HintButton { id: hint; anchors { bottom: keyboard.top; bottomMargin: Theme.margin } }
    Rectangle {
        id: keyboard
        anchors.bottom: parent.bottom
        width: parent.width
        height: keys.height + 2 * Theme.gap
        color: Theme.card

        Rectangle { width: parent.width; height: 3; color: Theme.line }
        Item { id: keys; objectName: "alphabetPlaceAnchor"; anchors.centerIn: parent; width: Math.min(parent.width, 1000); height: 415 }
    }
}
