import QtQuick
import Tarvelo

Page {
    Script.name: "RatingWin"

    Header { id: header }
    Flickable {
        id: courses
        objectName: "courses"
        y: header.height + Theme.gap
        width: parent.width
        height: Theme.touch + Theme.drop
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
    }
    Icon { objectName: "scrollHint"; anchors { right: parent.right; verticalCenter: courses.verticalCenter } icon: "chevron_right" }
    ScrollView {
        objectName: "list"
        anchors { top: courses.bottom; topMargin: 12; bottom: offer.visible ? offer.top : parent.bottom }
        width: parent.width
        contentHeight: 0

        ListHeading { objectName: "topHeading"; y: 4; labelName: "topLabel"; visible: false }
        ListHeading { objectName: "nearHeading"; Place.pivot: Qt.point(0, 0.5); labelName: "nearLabel"; visible: false }
        EmptyState { y: 220; icon: "emoji_events"; localizeKey: "str_rating_empty_hint"; visible: false }
    }
    Card {
        id: offer
        objectName: "courseOffer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: offerColumn.height + 2 * Theme.margin
        visible: false

        Column {
            id: offerColumn
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Caption { width: parent.width; align: Qt.AlignHCenter; localizeKey: "str_rating_change_course_text" }
            PillButton { objectName: "changeCourseButton"; height: Theme.touch; localizeKey: "str_pass_the_test" }
        }
    }
}
