import QtQuick
import Tarvelo

// The root of an exercise window: the header with the timer, and the progress of the series. The exercise puts its own
// controls below `contentTop`.
Page {
    id: page

    readonly property real contentWidth: Math.min(width, 800) - 2 * Theme.margin
    readonly property real contentTop: progress.y + progress.height + Theme.gap

    component Score: Item {
        property alias color: bar.color

        width: parent.width
        height: 36

        Label { id: name; objectName: "name"; width: 170; height: parent.height; size: Theme.small; maxLines: 1; weight: Font.Medium }
        ProgressBar {
            id: bar
            objectName: "bar"
            anchors { left: name.right; leftMargin: 8; right: score.left; verticalCenter: parent.verticalCenter }
            height: 16
        }
        Label {
            id: score
            objectName: "score"
            anchors.right: parent.right
            width: 76
            height: parent.height
            size: Theme.small
            weight: Font.Bold
            align: Qt.AlignRight
        }
    }

    Header { AutoSoundButton {} }
    Ring {
        objectName: "timeBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (Theme.headerHeight - height) / 2
        width: 84
        height: width
        color: Theme.turquoise

        // The time spent eats the ring away.
        Ring { objectName: "timeProgress"; anchors { fill: parent; margins: -1 } thickness: 10; roundEnds: false; fill: 0; color: Theme.line }
        Label { objectName: "timeLabel"; anchors.centerIn: parent; size: Theme.large; weight: Font.Bold; color: Theme.darkBlue }
    }
    Item {
        id: progress
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.headerHeight + Theme.gap
        width: page.contentWidth
        height: duelBars.visible ? duelBars.height : steps.height

        StepProgress { id: steps; objectName: "lessonProgress" }
        Item {
            id: duelBars
            objectName: "pvpLessonProgressBack"
            visible: false
            width: parent.width
            height: 72

            Box {
                id: answered
                width: parent.height
                height: width
                radius: width / 2
                color: Theme.paleBlue

                Label { objectName: "playerCurrentQuestion"; anchors.centerIn: parent; weight: Font.Bold; color: Theme.darkBlue }
            }
            Column {
                anchors { left: answered.right; leftMargin: Theme.gap; right: parent.right }

                Score { objectName: "playerScore"; color: Theme.green }
                Score { objectName: "enemyScore"; color: Theme.red }
            }
        }
    }
}
