import QtQuick
import Tarvelo
import "elements/home"

Page {
    Script.name: "MainWin"
    footColor: Theme.card

    Item {
        objectName: "mapArea"
        anchors { left: parent.left; right: parent.right; top: topPanel.bottom; bottom: bottomPanel.top }
    }
    MapTopBar { id: topPanel }
    MapBottomBar { id: bottomPanel; anchors.bottom: parent.bottom }
}
