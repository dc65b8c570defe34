import QtQuick
import Tarvelo

AnswerPanel {
    default property alias choices: column.data

    Script.name: "DialogChoiceButtons"
    height: column.height + 2 * Theme.margin

    data: Column {
        id: column
        objectName: "choices"
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap
    }
}
