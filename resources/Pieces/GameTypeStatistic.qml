import QtQuick
import Tarvelo

// One kind of exercise on a word's card.
ScoreRow {
    Script.name: "GameTypeStatistic"
    height: 64
    barLeft: height + 12

    Box {
        objectName: "backIcon"
        width: height
        height: parent.height
        radius: Theme.gap
        color: Theme.paleTurquoise

        Sprite { objectName: "icon"; anchors.centerIn: parent; color: Theme.darkBlue }
    }
}
