import QtQuick
import Tarvelo

Page {
    Item {
        objectName: "holder"; x: 100; y: 100; width: 400; height: 300

        Box { objectName: "box"; x: 20; y: 30; width: 200; height: 120; radius: 20; color: "#FF0000" }
    }
}
