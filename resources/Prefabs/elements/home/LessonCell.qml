import QtQuick
import Tarvelo

MapCell {
    id: cell

    Script.name: "SquerLevelButton"

    Box {
        id: badge
        objectName: "infoBack"
        x: (cell.width - width) / 2
        y: cell.badgeY
        width: cell.badgeSize
        height: width
        radius: width / 2

        Sprite { objectName: "stateIcon"; anchors.centerIn: parent; width: badge.width * 0.62; height: width; visible: false }
        Label { objectName: "levelNumberLabel"; anchors.fill: parent; anchors.margins: 3; maxLines: 1; size: Theme.heading; weight: Font.Medium; align: Qt.AlignHCenter }
    }
    Item {
        objectName: "wordsBack"
        y: cell.height / 2 - 50
        visible: false

        Label { objectName: "wordsCountLabel"; width: cell.width; height: 48; size: Theme.heading; weight: Font.Bold; align: Qt.AlignHCenter }
        Label { objectName: "wordsLabel"; y: 44; width: cell.width; height: 28; size: Theme.small; align: Qt.AlignHCenter }
    }
    Sprite { objectName: "stateIconTop"; x: 8; y: 6; width: 28; height: 28; visible: false }
    Box {
        objectName: "levelProgressBack"
        x: 22
        y: cell.height - 28
        width: cell.width - 2 * x
        height: 10
        radius: 5
        color: Theme.page

        Box { objectName: "levelProgressImg"; height: 10; radius: 5; color: Theme.green }
    }
    PlanPill { x: 6; y: cell.height - 38; width: cell.width - 2 * x }
}
