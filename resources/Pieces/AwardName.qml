import QtQuick
import Tarvelo

// What was won, under its picture.
Label {
    width: parent.width
    height: 52
    size: Theme.heading
    weight: Font.Bold
    align: Qt.AlignHCenter
}
