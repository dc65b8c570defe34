import QtQuick
import Tarvelo

Page {
    id: page

    component Step: CardButton {
        id: step

        property int slot

        Script.name: "GameStepBtn"
        objectName: "step" + slot
        x: 84
        y: 28 + slot * parent.pitch
        width: parent.width - x - Theme.margin
        height: parent.pitch - Theme.gap

        Box {
            id: tile
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 92
            height: width
            radius: 22
            color: Theme.paleTurquoise

            Sprite { objectName: "typeImg"; anchors.centerIn: parent; scale: 0.8 }
        }
        Column {
            anchors { left: tile.right; right: status.left; margins: 20; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label { objectName: "btnLabel"; width: parent.width; size: Theme.large; weight: Font.Medium; maxLines: 1 }
            Label { objectName: "repeateLabel"; width: parent.width; visible: false; size: Theme.small; color: Theme.muted; maxLines: 1 }
        }
        Label {
            id: status
            objectName: "statusLabel"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 72
            weight: Font.Bold
            align: Qt.AlignRight
            maxLines: 1
        }
        Box {
            objectName: "completedIcon"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            visible: false
            width: 52
            height: width
            radius: width / 2
            color: Theme.green

            Icon { anchors.centerIn: parent; icon: "check"; size: 36; color: Theme.white }
        }
    }
    component Stop: Box {
        Place.pivot: Qt.point(0.5, 0.5)
        x: 28
        width: 28
        height: width
        radius: width / 2
        color: Theme.turquoise
    }
    component Dots: Figure {
        x: 40
        width: 4
        points: [Qt.point(0.5, 1), Qt.point(0.5, 0)]
        closed: false
        dotted: true
        color: Theme.faint
        strokeWidth: 4
    }

    Script.name: "QuestionSiriesWin"

    Header {}
    Item {
        objectName: "wordFieldBack"
        x: 10
        y: 126
        width: page.width - 2 * x
        height: 205

        Card { anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: -4; bottomMargin: 4 } }
    }
    Item {
        readonly property real pitch: Math.min(190, (height - 36) / 6)

        objectName: "gameBtnsFieldBack"
        Place.anchorMin: Qt.point(0, 0)
        Place.anchorMax: Qt.point(1, 1)
        y: 315
        width: page.width
        height: page.height - 315

        Item {
            Script.name: "LessonLeftPanel"
            objectName: "leftPanel"
            width: 84
            height: parent.height
            opacity: 0

            Dots { objectName: "points12" }
            Dots { objectName: "points23" }
            Stop { objectName: "circle1" }
            Stop { objectName: "circle2" }
            Stop { objectName: "circle3" }
        }
        Step { slot: 0 }
        Step { slot: 1 }
        Step { slot: 2 }
        Step { slot: 3 }
        Step { slot: 4 }
        Step { slot: 5 }
    }
}
