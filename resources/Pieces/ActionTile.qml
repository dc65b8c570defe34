import QtQuick
import Tarvelo

// One of two buttons side by side, with an icon before its caption.
CardButton {
    id: tile

    property alias icon: glyph.icon
    property alias localizeKey: label.localizeKey

    width: (parent.width - Theme.gap) / 2
    height: 96
    drop: 0
    color: Theme.paleBlue
    opacity: interactable ? 1 : 0.4

    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 44; color: label.color }
    Caption {
        id: label
        objectName: "label"
        anchors { fill: parent; leftMargin: 84; rightMargin: Theme.gap; topMargin: 8; bottomMargin: 8 }
        maxLines: 2
        weight: Font.Medium
        color: Qt.colorEqual(tile.color, Theme.darkBlue) ? Theme.white : Theme.darkBlue
    }
}
