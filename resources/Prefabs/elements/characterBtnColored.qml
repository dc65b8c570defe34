import QtQuick
import Tarvelo

// A key of the on-screen keyboard.
TapArea {
    id: button

    property color color: Theme.grey

    Script.name: "CaracterBtn"

    Box { anchors.fill: parent; radius: 14; color: button.pressed ? Qt.darker(button.color, 1.15) : button.color }
    Label { objectName: "label"; anchors.centerIn: parent; color: Theme.black }
    Icon { objectName: "icon"; anchors.centerIn: parent; color: Theme.muted }
}
