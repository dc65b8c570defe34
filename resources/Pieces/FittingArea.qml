import QtQuick
import Tarvelo

// Centres a box that code sizes and fills, and scales it down when it is too large. The box is named by `anchorName`.
Item {
    id: area

    property alias anchorName: box.objectName

    anchors.horizontalCenter: parent.horizontalCenter

    Item {
        id: box
        anchors.centerIn: parent
        scale: Math.min(1, area.width / Math.max(1, width), area.height / Math.max(1, height))
    }
}
