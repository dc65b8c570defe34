import QtQuick
import Tarvelo

Page {
    id: page

    Script.name: "DialogWin"
    color: Theme.card
    footColor: Theme.page

    Header {
        id: header

        Item {
            width: Theme.touch + 8
            height: Theme.touch

            PartnerBadge { anchors.centerIn: parent }
        }
    }
    Rectangle {
        id: tabBar
        anchors.top: header.bottom
        width: parent.width
        height: Theme.touch + 2 * Theme.gap
        color: Theme.page

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: ["translate", "checklist", "more_horiz", "low_priority"]

                CardButton {
                    Script.name: "DialogExerciseState"
                    objectName: "exercise" + (index + 1)
                    width: (page.width - 2 * Theme.margin - 3 * Theme.gap) / 4
                    height: Theme.touch

                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        Label { id: number; objectName: "label"; height: 40; size: Theme.large; weight: Font.Bold }
                        Icon { icon: modelData; size: 40; color: number.color }
                    }
                    Box {
                        objectName: "complitedIcon"
                        anchors { right: parent.right; top: parent.top; margins: -6 }
                        width: 36
                        height: width
                        radius: width / 2
                        color: Theme.darkGreen

                        Icon { anchors.centerIn: parent; icon: "check"; size: 28; color: Theme.white }
                    }
                }
            }
        }
    }
    ScrollView {
        objectName: "scroll"
        anchors { top: tabBar.bottom; bottom: parent.bottom }
        width: parent.width
        contentHeight: 0

        Item { objectName: "bubbles"; y: Theme.margin; width: page.width }
    }
    Item { objectName: "btnsHolder"; anchors.fill: parent }
}
