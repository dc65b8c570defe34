import QtQuick
import Tarvelo

MapRow {
    id: row

    Script.name: "LongLevelBtn"

    Box {
        x: 20
        y: 16
        width: Theme.touch
        height: width
        radius: Theme.radius
        color: Theme.page

        Label { objectName: "wordsCountLabel"; anchors.fill: parent; anchors.margins: 6; maxLines: 1; size: Theme.large; weight: Font.Bold; color: Theme.darkBlue; align: Qt.AlignHCenter }
        Sprite { objectName: "levelIcon"; anchors.centerIn: parent; width: 56; height: 56 }
    }
    PlanPill { x: row.width - 136 - width; y: 25; width: 124 }
    Ring {
        objectName: "levelProgressImg"
        x: row.width - width - Theme.margin
        y: 14
        width: 92
        height: width
        thickness: 7
        color: Theme.green
        trackColor: Theme.line

        Box {
            objectName: "infoBack"
            anchors.centerIn: parent
            width: 68
            height: width
            radius: width / 2

            Sprite { objectName: "stateIcon"; anchors.centerIn: parent; width: 44; height: 44 }
            Label { objectName: "levelProgressLabel"; anchors.centerIn: parent; size: Theme.small; weight: Font.Bold; color: Theme.inkOn(parent.color) }
        }
    }
}
