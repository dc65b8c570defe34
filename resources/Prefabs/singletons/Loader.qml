import QtQuick
import Tarvelo

Blocker {
    property bool shown: false

    Script.name: "Loader"
    objectName: "overlayLoader"
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle { anchors.fill: parent; color: Theme.black; opacity: 0.25 }
    Spinner { anchors.centerIn: parent; color: Theme.white }
}
