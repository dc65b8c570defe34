import QtQuick
import Tarvelo

// A glow with sparkles around the picture of an award.
Item {
    id: stage

    property color color: Theme.paleTurquoise

    anchors.horizontalCenter: parent.horizontalCenter
    width: 480
    height: 330

    Box { anchors.centerIn: parent; width: stage.height; height: width; radius: width / 2; color: stage.color }
    Icon { x: 28; y: 36; icon: "star"; size: 52; rotation: -15; color: Theme.gold }
    Icon { x: 412; y: 20; icon: "auto_awesome"; size: 56; color: Theme.turquoise }
    Icon { x: 20; y: 224; icon: "auto_awesome"; size: 44; color: Theme.green }
    Icon { x: 416; y: 236; icon: "star"; size: 40; rotation: 20; color: Theme.gold }
    Box { x: 4; y: 148; width: 16; height: width; radius: width / 2; color: Theme.red }
    Box { x: 452; y: 144; width: 14; height: width; radius: width / 2; color: Theme.green }
}
