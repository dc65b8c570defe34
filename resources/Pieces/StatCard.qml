import QtQuick
import Tarvelo

// The card of a statistics or result view, with the controls "title" and "loader".
Card {
    property alias localizeKey: title.localizeKey
    property alias titleWidth: title.width

    width: parent.width

    Caption {
        id: title
        objectName: "title"
        x: Theme.margin
        y: 18
        width: parent.width - 2 * Theme.margin - 32
        height: 40
        maxLines: 1
        weight: Font.Bold
        color: Theme.darkBlue
    }
    Spinner { objectName: "loader"; x: Theme.margin + Math.min(title.implicitWidth, title.width) + 12; y: 26; width: 24; color: Theme.faint; visible: false }
}
