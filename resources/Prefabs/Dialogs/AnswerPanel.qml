import QtQuick
import Tarvelo

// The ground of whatever slides in at the foot of a dialog.
Rectangle {
    anchors.bottom: parent.bottom
    width: parent.width
    color: Theme.page

    Blocker {}
    Rectangle { width: parent.width; height: 3; color: Theme.line }
}
