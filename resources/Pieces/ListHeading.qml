import QtQuick
import Tarvelo

// A caption between the rows of a list.
Item {
    property alias labelName: label.objectName

    width: parent.width
    height: 52

    Label {
        id: label
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        weight: Font.Medium
        color: Theme.muted
        align: Qt.AlignHCenter
    }
}
