import QtQuick
import Tarvelo

Blocker {
    property alias color: dimmer.color

    interactable: true

    Rectangle { id: dimmer; anchors.fill: parent; color: Theme.clear }
}
