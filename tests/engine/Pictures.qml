import QtQuick
import Tarvelo

Page {
    Item {
        objectName: "holder"; x: 100; y: 100; width: 400; height: 300

        Box { objectName: "box"; x: 20; y: 30; width: 200; height: 120; radius: 20; color: "#FF0000" }
    }
    // One of each kind that paints, on the canvas's plain background.
    Item {
        objectName: "kinds"; x: 60; y: 600; width: 600; height: 400

        Box { objectName: "Box"; x: 0; y: 0; width: 160; height: 90; radius: 16; color: "#1E6E8C"; borderColor: "#0A3040"; borderWidth: 4; drop: 6 }
        Ring { objectName: "Ring"; x: 200; y: 0; width: 100; height: 100; thickness: 12; fill: 0.7; color: "#E0245E"; trackColor: "#C8D0D4" }
        Figure { objectName: "Figure"; x: 340; y: 0; width: 120; height: 100; color: "#7AC143"; strokeWidth: 6; points: [Qt.point(0, 0), Qt.point(1, 0), Qt.point(0.5, 1)] }
        Sprite { objectName: "Sprite"; x: 0; y: 160; width: 160; height: 160; name: "Character3" }
        TextItem { objectName: "TextItem"; x: 200; y: 180; width: 380; height: 80; size: 40; color: "#12303B"; text: "Ещё ¿qué? não" }
    }
}
