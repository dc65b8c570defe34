import QtQuick
import Tarvelo

// A window's bottom bar, for two `ActionTile`s.
Rectangle {
    default property alias tiles: row.data

    anchors.bottom: parent.bottom
    width: parent.width
    height: row.height + 2 * row.y
    color: Theme.card

    data: [
        Rectangle { width: parent.width; height: 3; color: Theme.line },
        Row { id: row; x: Theme.margin; y: 20; width: parent.width - 2 * x; spacing: Theme.gap }
    ]
}
