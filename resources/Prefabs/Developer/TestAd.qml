import QtQuick
import Tarvelo

Page {
    Script.name: "TestAd"
    color: Theme.ink
    headColor: Theme.ink

    IconButton {
        objectName: "closeAd"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        color: Theme.card
        icon: "close"
    }
    CardButton {
        objectName: "banner"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: content.height + 4 * Theme.margin

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            spacing: Theme.margin

            Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "ondemand_video"; size: 160 }
            SheetTitle { objectName: "title" }
            Label { objectName: "details"; width: parent.width; align: Qt.AlignHCenter; color: Theme.muted }
            ProgressBar { objectName: "progress"; width: parent.width }
        }
    }
}
