import QtQuick
import Tarvelo

DialogsRow {
    Script.name: "DialogsItem"
    trailingWidth: 108

    PartnerBadge { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
    Ring {
        objectName: "progressFiller"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 76
        height: width
        thickness: 7
        color: Theme.green
        trackColor: Theme.line

        Label { objectName: "progressText"; anchors.centerIn: parent; size: Theme.small; color: Theme.muted }
        Icon { objectName: "compliteIcon"; anchors.centerIn: parent; icon: "check"; color: Theme.darkGreen }
    }
}
