import QtQuick
import Tarvelo

// The root of a pop-up that comes down from the top, clear of the keyboard. It has a "closeButton".
Card {
    default property alias content: column.data

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, 720) - 2 * Theme.margin
    height: column.y + column.height + 32
    radius: 40
    data: [
        Blocker {},
        Column { id: column; x: 32; y: 40; width: parent.width - 2 * x; spacing: Theme.margin },
        CloseButton {}
    ]
}
