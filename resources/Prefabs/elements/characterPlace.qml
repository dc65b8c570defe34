import QtQuick
import Tarvelo

Box {
    // Whether the next letter goes here.
    property bool current: false
    property bool wrong: false

    Script.name: "CaracterPlace"
    radius: 14
    color: wrong ? Theme.red : Theme.card
    borderWidth: wrong ? 0 : current ? 4 : 3
    borderColor: current ? Theme.darkBlue : Theme.line

    Label { objectName: "label"; anchors.centerIn: parent; size: 48; weight: Font.Medium; color: Theme.black }
}
