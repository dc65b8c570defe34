import QtQuick
import Tarvelo

// A view's card with a headline figure, "result", and a line about it, "description".
StatCard {
    titleWidth: width - 2 * Theme.margin - result.width - 44

    Label {
        id: result
        objectName: "result"
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 12
        height: 52
        size: Theme.heading
        weight: Font.Bold
    }
    Label {
        objectName: "description"
        x: Theme.margin
        y: 60
        width: parent.width - 2 * Theme.margin - 110
        height: 30
        maxLines: 1
        size: Theme.small
        color: Theme.muted
    }
}
