import QtQuick
import Tarvelo

// The strip of a map, with the arrows that turn its pages. Children go into the strip, under the chapter overlay.
Item {
    id: pager

    component Arrow: TapArea {
        property alias icon: glyph.icon
        property real side

        Place.anchorMin: Qt.point(side, 0)
        Place.anchorMax: Qt.point(side, 0)
        Place.pivot: Qt.point(side, 0.5)
        width: Theme.touch
        height: width

        Card {
            anchors.centerIn: parent
            width: 68
            height: width
            radius: width / 2
            color: parent.pressed ? Theme.line : Theme.card

            Icon { id: glyph; anchors.centerIn: parent }
        }
    }

    default property alias pages: pageLayer.data
    // What slides with the pages, but over the overlay's ground.
    property alias tabs: tabLayer.data
    // What stays in place, under the overlay.
    property alias fixtures: viewPort.data
    property bool verticalScroll: true
    readonly property real overlayHeight: 224

    objectName: "scroll"
    Script.name: "Scroll"
    anchors.fill: parent

    data: DragArea {
        id: viewPort
        objectName: "viewPort"
        anchors.fill: parent
        clip: true

        Item {
            id: content
            objectName: "content"
            width: pager.width

            Item { id: pageLayer; width: pager.width }
            Rectangle {
                x: -content.x
                width: pager.width
                height: pager.overlayHeight
                color: Theme.page

                TapArea { anchors.fill: parent; interactable: false }
            }
            Item { id: tabLayer; width: pager.width }
            // The arrows stand 360 above this item's lower edge, level with the course's name.
            Item {
                x: -content.x
                y: 142
                width: pager.width
                height: 360

                Arrow { objectName: "prevChapterBtn"; side: 0; icon: "chevron_left" }
                Arrow { objectName: "nextChapterBtn"; side: 1; icon: "chevron_right" }
            }
        }
    }
}
