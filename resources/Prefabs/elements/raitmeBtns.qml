import QtQuick
import Tarvelo

// Fills the slot that a map leaves for it: in a low one the answers stand beside the question.
Card {
    id: card

    readonly property bool low: height < 120

    component Answer: PillButton {
        Script.name: "CheckedBtn"
        textSize: Theme.body
        borderColor: Theme.darkBlue
        borderWidth: 3
    }

    Script.name: "RaitmeBtns"
    anchors.fill: parent

    Label {
        objectName: "title"
        x: Theme.margin
        y: 8
        width: (card.low ? answers.x - 8 : card.width - x) - x
        height: card.low ? card.height - 2 * y : 56
        size: card.low ? Theme.small : Theme.body
        weight: Font.Medium
        align: card.low ? Qt.AlignLeft : Qt.AlignHCenter
    }
    Row {
        id: answers

        readonly property real answerWidth: card.low ? 184 : (card.width - 2 * Theme.margin - spacing) / 2

        anchors { right: parent.right; rightMargin: card.low ? 10 : Theme.margin; bottom: parent.bottom; bottomMargin: card.low ? 9 : 16 }
        spacing: card.low ? 8 : Theme.gap

        Answer { objectName: "leftBtn"; width: answers.answerWidth; height: card.low ? 72 : 76 }
        Answer { objectName: "rightBtn"; width: answers.answerWidth; height: card.low ? 72 : 76 }
    }
}
