import QtQuick
import Tarvelo

// To code a `Child<VersusPanel>`: the two players of a match. Children go between them.
Item {
    id: versus

    default property alias middle: between.data
    readonly property real sideWidth: 168

    Script.name: "VersusPanel"
    objectName: "players"
    width: parent.width
    height: 156

    component Name: Label {
        y: 116
        height: 40
        weight: Font.Medium
        align: Qt.AlignHCenter
        minSize: Theme.small
        maxLines: 1
    }

    data: [
        Portrait { objectName: "player"; x: (versus.sideWidth - width) / 2; width: 104 },
        Portrait { objectName: "enemy"; x: versus.width - (versus.sideWidth + width) / 2; width: 104 },
        Name { objectName: "playerName"; x: 8; width: versus.sideWidth - 16 },
        Name { objectName: "enemyName"; x: versus.width - width - 8; width: versus.sideWidth - 16 },
        Item { id: between; x: versus.sideWidth; width: versus.width - 2 * x; height: versus.height }
    ]
}
