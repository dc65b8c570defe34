import QtQuick
import Tarvelo

// To code an `Image`: setFill and setColor.
Item {
    id: bar

    property real fill: 0
    property color color: Theme.green
    property color trackColor: Theme.line

    height: 12

    Box { anchors.fill: parent; radius: height / 2; color: bar.trackColor }
    Box {
        width: bar.fill > 0 ? Math.max(bar.height, bar.width * bar.fill) : 0
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
