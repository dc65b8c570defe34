import QtQuick
import Tarvelo
import "home"

Item {
    id: map

    // The ground of an arrow, with the number of the course that it leads to.
    component Neighbour: Box {
        property real side

        Place.anchorMin: Qt.point(side, 1)
        Place.anchorMax: Qt.point(side, 1)
        Place.pivot: Qt.point(side, 0.5)
        height: 64
        radius: height / 2
        color: Theme.paleBlue

        Label { objectName: "course"; x: parent.side ? 8 : 64; width: parent.width - 72; height: 64; weight: Font.Bold; color: Theme.muted; align: Qt.AlignHCenter }
    }

    Script.name: "Map"
    anchors.fill: parent
    visible: false

    MapPager {
        tabs: [
            Neighbour { objectName: "prevChapterFake"; side: 0 },
            Neighbour { objectName: "nextChapterFake"; side: 1 }
        ]

        Item {
            objectName: "lessonsHolder"
            Script.name: "LessonsHolder"
            width: map.width

            // The grid leaves 140 for the overlay, and stands lower by what the search box adds to that.
            Item {
                objectName: "grid"
                y: 86
                width: map.width

                Repeater {
                    model: 13

                    Item {
                        id: group

                        required property int index

                        width: map.width

                        Repeater { model: group.index < 12 ? 4 : 2; LessonCell {} }
                        ExamCell {}
                    }
                }
                Item {
                    objectName: "offersHolder"
                    Script.name: "OfferHolderMap"
                    Place.anchorMin: Qt.point(0.5, 1)
                    Place.anchorMax: Qt.point(0.5, 1)
                    Place.pivot: Qt.point(0.5, 1)
                }
                MapHand {}
            }
        }
    }
}
