import QtQuick
import Tarvelo

// As large as the step from one cell to the next; the hexagon's tips reach into the rows above and below.
Item {
    id: cell

    // Out of the learner's reach.
    property bool inactive: false
    property bool attacked: false
    readonly property color ink: attacked ? Theme.ink : inactive ? Theme.muted : Theme.inkOn(hexagon.color)

    Script.name: "PvpMapElement"
    Place.anchorMin: Qt.point(0.5, 0.5)
    Place.anchorMax: Qt.point(0.5, 0.5)
    Place.pivot: Qt.point(0.5, 0.5)

    component Hexagon: Figure {
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: width * 1.155
        strokeWidth: parent.width * 0.1
        points: [Qt.point(0.5, 1), Qt.point(1, 0.75), Qt.point(1, 0.25), Qt.point(0.5, 0), Qt.point(0, 0.25), Qt.point(0, 0.75)]
    }

    Hexagon { id: hexagon; objectName: "hexagon"; visible: !cell.inactive }
    Hexagon { visible: cell.inactive; color: Qt.tint(Theme.card, Qt.alpha(hexagon.color, 0.26)) }
    Box {
        anchors.centerIn: parent
        visible: ring.visible
        width: cell.width * 0.82
        height: width
        radius: width / 2
        color: Theme.card
    }
    Ring {
        id: ring
        objectName: "secondRing"
        anchors.centerIn: parent
        width: cell.width * 0.76
        height: width
        thickness: cell.width * 0.06
        trackColor: Theme.grey
    }
    Icon {
        objectName: "towerLogo"
        anchors { centerIn: parent; verticalCenterOffset: -cell.width * 0.02 }
        icon: "castle"
        size: cell.width * 0.42
        color: hexagon.color
    }
    Icon {
        objectName: "gameTypeIcon"
        anchors { centerIn: parent; verticalCenterOffset: -cell.width * 0.12 }
        size: cell.width * 0.3
        color: cell.ink
    }
    Label {
        objectName: "price"
        anchors { centerIn: parent; verticalCenterOffset: cell.width * 0.15 }
        weight: Font.Bold
        color: cell.ink
    }
    Box {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: ring.top }
        visible: cell.attacked
        width: cell.width * 0.26
        height: width
        radius: width / 2
        color: Theme.gold
        borderColor: Theme.card
        borderWidth: 3

        Icon { anchors.centerIn: parent; icon: "bolt"; size: parent.width * 0.72; color: Theme.ink }
    }
    Hexagon { visible: button.pressed; color: Theme.ink; opacity: 0.12 }
    TapArea { id: button; objectName: "cellButton"; anchors.fill: parent }
}
