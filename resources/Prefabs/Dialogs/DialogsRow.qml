import QtQuick
import Tarvelo

// What the rows of both lists share. Children lie on the card.
Item {
    id: row

    default property alias content: card.data
    // What the texts leave free on the right.
    property real trailingWidth

    width: parent.width
    height: 98

    data: CardButton {
        id: card
        objectName: "button"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

        Label { objectName: "userName"; x: 108; y: 12; width: card.width - x - row.trailingWidth; maxLines: 1; weight: Font.Medium }
        Label {
            objectName: "message"
            x: 108
            y: 54
            width: card.width - x - row.trailingWidth
            maxLines: 1
            size: Theme.small
            minSize: Theme.small
            color: Theme.muted
        }
    }
}
