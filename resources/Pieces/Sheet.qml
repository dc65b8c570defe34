import QtQuick
import Tarvelo

// The root of a pop-up at the bottom of the screen. Its children are stacked in a column, and it is as high as they.
Item {
    id: sheet

    default property alias content: column.data
    // For what must stay out of the column.
    property alias decorations: back.data
    property alias spacing: column.spacing
    property alias color: back.color
    readonly property bool restsOnBottom: true

    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: Math.min(parent.width, 720)
    height: column.y + column.height + Theme.margin + 8

    data: [
        Box {
            id: back
            width: sheet.width
            height: sheet.height + 100
            radius: 40
            color: Theme.card

            Blocker {}
        },
        Column {
            id: column
            x: Theme.margin + 16
            y: 40
            width: sheet.width - 2 * x
            spacing: Theme.margin
        }
    ]
}
