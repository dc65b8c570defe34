import QtQuick
import Tarvelo

// At the end of a word's row: shows whether the word is in a personal list.
Box {
    id: mark

    property bool isKept: false

    anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
    width: 56
    height: width
    radius: width / 2
    color: isKept ? Theme.green : Theme.paleBlue

    Sprite { objectName: "icon"; anchors.centerIn: parent; color: mark.isKept ? Theme.white : Theme.darkBlue }
}
