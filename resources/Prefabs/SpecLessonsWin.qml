import QtQuick
import Tarvelo

Page {
    Script.name: "SpecLessonsWin"
    footColor: Theme.card

    Header { id: header; localizeKey: "str_my_lessons"; setUpper: true }
    // Where the lists are filled from: the current category and all of them.
    WordCategoryes {
        id: categories
        anchors { top: header.bottom; topMargin: Theme.margin; left: parent.left; leftMargin: Theme.margin }
        width: parent.width - 2 * Theme.margin
    }
    ScrollView {
        anchors { top: categories.bottom; bottom: bar.top; left: parent.left; right: parent.right }

        Column { objectName: "rows"; x: Theme.margin; y: Theme.margin; width: parent.width - 2 * x; spacing: Theme.gap }
    }
    ActionBar {
        id: bar

        ActionTile { objectName: "addFromHardest"; icon: "school"; localizeKey: "str_spec_lesson_add_from_hardest" }
        ActionTile { objectName: "addFromTranslator"; icon: "translate"; localizeKey: "str_spec_lesson_add_from_translator" }
    }
}
