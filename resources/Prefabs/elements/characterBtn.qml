import QtQuick
import Tarvelo

// A letter tile, which sinks onto its shadow while it is pressed.
TapArea {
    id: button

    property alias color: face.color

    Script.name: "CaracterBtn"

    Box {
        id: face
        x: 2
        y: button.pressed ? 6 : 0
        width: parent.width - 4
        height: parent.height - 10
        radius: 18
        drop: button.pressed ? 0 : 6
        dropColor: Theme.line
        color: Theme.card

        Label { objectName: "label"; anchors.centerIn: parent; size: 56; weight: Font.Medium; color: Theme.darkBlue }
    }
}
