import QtQuick
import Tarvelo

// The root of the two letter-building exercises. Children go to the question's card.
QuizPage {
    id: page

    default property alias extras: card.extras
    // The card's share of the height below the progress bar.
    property real cardShare: 0.28

    data: [
        QuestionCard { id: card; height: (page.height - page.contentTop) * page.cardShare; textSize: 60 },
        FittingArea {
            id: answer
            anchorName: "answerPlaceAnchor"
            anchors { top: card.bottom; topMargin: Theme.gap }
            width: page.contentWidth
            height: (hint.y - y) * 0.42
        },
        FittingArea {
            anchorName: "alphabetPlaceAnchor"
            anchors { top: answer.bottom; topMargin: Theme.gap; bottom: hint.top; bottomMargin: Theme.margin }
            width: page.contentWidth
        },
        HintButton { id: hint; anchors { bottom: parent.bottom; bottomMargin: Theme.margin } }
    ]
}
