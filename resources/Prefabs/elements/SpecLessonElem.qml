import QtQuick
import Tarvelo

CardButton {
    id: row

    property bool isEmpty: true

    Script.name: "SpecLessonElem"
    width: parent.width
    height: 150

    Box {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: width
        radius: width / 2
        color: stateIcon.visible ? Theme.turquoise : row.isEmpty ? Theme.page : Theme.paleTurquoise

        Label { objectName: "wordCountLabel"; anchors.centerIn: parent; weight: Font.Bold; color: row.isEmpty ? Theme.faint : Theme.darkBlue }
        Icon { id: stateIcon; objectName: "statusIcon"; anchors.centerIn: parent; size: 52; color: Theme.white }
        Badge { anchors { right: parent.right; top: parent.top; margins: -6 } }
    }
    Item {
        anchors { fill: parent; leftMargin: 144; rightMargin: Theme.margin }

        Label { objectName: "title"; y: 20; width: parent.width; height: 44; maxLines: 1; size: Theme.large; weight: Font.Medium; color: row.isEmpty ? Theme.muted : Theme.ink }
        Label { objectName: "statusInfo"; y: 66; width: (time.visible ? time.x : parent.width) - Theme.gap; height: 34; maxLines: 1; size: Theme.small; color: Theme.muted }
        Row {
            id: time
            objectName: "timeBack"
            anchors.right: parent.right
            y: 66
            spacing: 8

            Label { objectName: "timeLabel"; height: 34; size: Theme.small; color: Theme.muted }
            Label { objectName: "timeValueLabel"; height: 34; size: Theme.small; weight: Font.Bold; color: Theme.darkBlue }
        }
        ProgressBar { objectName: "progressFiller"; y: 112; width: parent.width }
    }
}
