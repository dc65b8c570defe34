import QtQuick
import Tarvelo

// A tappable row with the controls "icon" and "label". Children go to its right end.
CardButton {
    id: row

    default property alias trailing: end.data
    property alias icon: glyph.icon
    property alias sprite: glyph.name
    property alias iconSize: glyph.size
    property alias iconColor: glyph.color
    property alias localizeKey: label.localizeKey
    property alias text: label.text
    property alias textColor: label.color

    width: parent.width
    height: 104

    data: [
        Icon { id: glyph; objectName: "icon"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter },
        Caption {
            id: label
            objectName: "label"
            x: glyph.name ? glyph.x + glyph.width + Theme.margin : Theme.margin
            width: end.x - x - Theme.gap
            height: row.height
            maxLines: 2
            weight: Font.Medium
        },
        Row {
            id: end
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        }
    ]
}
