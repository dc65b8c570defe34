import QtQuick
import Tarvelo

QuizPage {
    id: page

    Script.name: "SortQuizWin"

    // The rows fill 93 % of this, so it may reach a little past the page.
    Item {
        objectName: "content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.contentTop
        width: page.contentWidth
        height: (page.height - y - Theme.gap) / 0.93
    }
}
