import QtQuick
import Tarvelo

// A button with a caption, "label", whose colour suits the button's.
CardButton {
    id: button

    property alias localizeKey: label.localizeKey
    property alias setUpper: label.setUpper
    property alias textColor: label.color
    property alias textSize: label.size

    width: parent.width
    height: 96
    radius: height / 2
    drop: 0
    color: Theme.darkBlue

    Caption {
        id: label
        objectName: "label"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 6; bottomMargin: 6 }
        size: Theme.large
        weight: Font.Medium
        align: Qt.AlignHCenter
        color: Theme.inkOn(button.color)
    }
}
