import QtQuick
import Tarvelo

AnswerPanel {
    Script.name: "DialogsFoursExerciseButtons"
    height: words.y + words.height + Theme.gap

    // The rows end 70 units further from the right edge than they begin from the left.
    Item { id: words; objectName: "words"; y: 12; width: parent.width + 70 }
}
