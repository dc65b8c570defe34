import QtQuick
import Tarvelo
import "home"

Item {
    id: map

    Script.name: "SmalMap"
    anchors.fill: parent
    visible: false

    MapPager {
        verticalScroll: false
        fixtures: Item {
            objectName: "offersHolder"
            Script.name: "OfferHolderSmallMap"
            Place.anchorMin: Qt.point(0.5, 1)
            Place.anchorMax: Qt.point(0.5, 1)
            Place.pivot: Qt.point(0.5, 1)
            width: Math.min(map.width - 2 * Theme.margin, 760)
        }

        LessonGroup { objectName: "lessonsHolder" }
        LessonGroup { objectName: "lessonsHolderFake" }
        MapHand {}
    }
}
