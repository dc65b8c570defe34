import QtQuick
import Tarvelo

// One of the tabs under an item with `Script.name: "TabsController"`.
PillButton {
    Script.name: "TabState"
    height: Theme.touch
    radius: Theme.radius
    drop: Theme.drop
    color: Theme.card
    textSize: Theme.body

    Badge { anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }
}
