import QtQuick
import Tarvelo

Box {
    // Whether the next letter goes here.
    property bool current: false

    Script.name: "CaracterPlace"
    radius: 14
    color: Theme.card
    borderWidth: current ? 4 : 2
    borderColor: Qt.colorEqual(color, Theme.red) ? Theme.red : current ? Theme.darkBlue : Theme.line

    Label { objectName: "label"; anchors.centerIn: parent; size: 48; weight: Font.Medium; color: Theme.black }
}
