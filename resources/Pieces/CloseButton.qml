import QtQuick
import Tarvelo

// The cross in a sheet's corner: `decorations: CloseButton {}`.
IconButton {
    objectName: "closeButton"
    anchors { right: parent.right; top: parent.top; margins: 12 }
    icon: "close"
    iconColor: Theme.faint
}
