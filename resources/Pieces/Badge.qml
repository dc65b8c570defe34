import QtQuick
import Tarvelo

// A red dot around the label "count".
Box {
    objectName: "badge"
    width: Math.max(height, count.implicitWidth + 16)
    height: 36
    radius: height / 2
    color: Theme.red

    Label { id: count; objectName: "count"; anchors.centerIn: parent; size: Theme.small; weight: Font.Bold; color: Theme.white }
}
