import QtQuick
import Tarvelo

// Exactly as wide as its word; what is drawn reaches a little beyond the letters.
TapArea {
    id: plate

    property alias color: face.color

    Script.name: "WordLightBack"

    Box {
        id: face
        anchors { fill: parent; leftMargin: -3; rightMargin: -3 }
        radius: 10
        borderWidth: 2
        borderColor: Qt.alpha(Theme.ink, plate.pressed ? 0.5 : 0.12)
    }
}
