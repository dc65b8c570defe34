import QtQuick
import Tarvelo

// The root of a full window. On very long screens it stands off the top and bottom edges, which it then covers.
Item {
    id: page

    property color color: Theme.page
    property color headColor: Theme.card
    property color footColor: color
    property real topInset: 0
    property real bottomInset: 0

    y: topInset
    width: parent.width
    height: parent.height - topInset - bottomInset

    Rectangle {
        anchors { fill: parent; topMargin: -page.topInset; bottomMargin: -page.bottomInset }
        color: page.color

        Blocker {}
    }
    Rectangle { z: 1; y: -height; width: page.width; height: page.topInset; color: page.headColor }
    Rectangle { z: 1; y: page.height; width: page.width; height: page.bottomInset; color: page.footColor }
}
