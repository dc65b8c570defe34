import QtQuick
import Tarvelo

// To code a `Child<RaitmeBtns>`.
Card {
    id: card

    component Answer: PillButton {
        Script.name: "CheckedBtn"
        anchors { bottom: parent.bottom; margins: Theme.margin }
        width: (parent.width - 2 * Theme.margin - Theme.gap) / 2
        height: Theme.touch
        textSize: Theme.body
        borderColor: Theme.darkBlue
        borderWidth: 3
    }

    Script.name: "RaitmeBtns"
    width: parent.width
    height: 220

    Label {
        objectName: "title"
        x: Theme.margin
        y: Theme.gap
        width: card.width - 2 * x
        height: 80
        weight: Font.Medium
        align: Qt.AlignHCenter
    }
    Answer { objectName: "leftBtn"; anchors.left: parent.left }
    Answer { objectName: "rightBtn"; anchors.right: parent.right }
}
