import QtQuick
import Tarvelo

// A tappable card, and the base of the other buttons. Code can recolour it.
TapArea {
    id: button

    property alias color: face.color
    property alias radius: face.radius
    property alias drop: face.drop
    property alias borderColor: face.borderColor
    property alias borderWidth: face.borderWidth

    Card {
        id: face
        anchors.fill: parent

        Box { anchors.fill: parent; visible: button.pressed; radius: face.radius; color: Theme.ink; opacity: 0.12 }
    }
}
