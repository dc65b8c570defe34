import QtQuick
import Tarvelo

// A bar that stands on its parent's floor. A picture would not stretch, so its shape is drawn by name.
Box {
    property string name

    Place.pivot: Qt.point(0, 0)
    y: parent ? parent.height - height : 0
    radius: name === "circle15" ? width / 2 : 3
}
