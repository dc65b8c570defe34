import QtQuick
import Tarvelo

// One of `count` parts of a step bar. It laps over its neighbours so that no seam shows; the bar's ends are round.
Box {
    id: segment

    property int index: 0
    property int count: 1

    x: parent.width * index / count - 1
    width: parent.width / count + 2
    height: parent.height
    radius: index === 0 || index === count - 1 ? height / 2 : 0
    color: Theme.white

    Box {
        visible: segment.radius > 0 && segment.count > 1
        x: segment.index === 0 ? width : 0
        width: segment.width / 2
        height: segment.height
        color: segment.color
    }
}
