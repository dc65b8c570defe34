import QtQuick
import Tarvelo

Item {
    Script.name: "CategoryListElem"
    width: parent.width
    height: 128

    CardButton {
        objectName: "body"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12; bottomMargin: 4 }

        Sprite { objectName: "picture"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 64; height: width }
        Label { id: name; objectName: "catName"; x: 112; y: 18; width: figures.x - x - Theme.gap; height: 46; maxLines: 1; weight: Font.Medium }
        Row {
            id: figures
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: name.verticalCenter }
            spacing: 6

            Label { objectName: "progressLabel"; size: Theme.small; weight: Font.Bold; color: Theme.darkBlue }
            Label { text: "/"; size: Theme.small; color: Theme.faint }
            Label { objectName: "wordCount"; size: Theme.small; color: Theme.muted }
        }
        ProgressBar { objectName: "progressFiller"; x: name.x; y: 74; width: parent.width - x - Theme.margin }
    }
}
