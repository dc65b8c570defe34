import QtQuick
import Tarvelo

// What an exercise asks, between the word's points and its like button. Children stand centred below the question.
Card {
    id: card

    default property alias extras: below.data
    property alias textSize: question.size

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.contentTop
    width: parent.contentWidth

    data: [
        Item {
            x: 20
            y: 20
            width: 76
            height: width

            Ring { objectName: "wordProgressFiller"; anchors.fill: parent; fill: 0; color: Theme.green; trackColor: Theme.line }
            Label { objectName: "wordProgressLabel"; anchors.centerIn: parent; weight: Font.Bold; color: Theme.darkBlue }
        },
        LikedButton { x: card.width - width - 8; y: 8 },
        Label {
            id: question
            objectName: "questionText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.touch, (card.height - height - below.height) / 2)
            width: card.width - 2 * Theme.margin
            height: Math.min(140, card.height - Theme.touch - below.height - Theme.gap)
            size: Theme.huge
            minSize: Theme.body
            weight: Font.Bold
            align: Qt.AlignHCenter
        },
        Column {
            id: below
            anchors.top: question.bottom
            width: card.width
            spacing: Theme.gap
        }
    ]
}
