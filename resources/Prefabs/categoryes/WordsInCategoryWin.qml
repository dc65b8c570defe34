import QtQuick
import Tarvelo

Page {
    Script.name: "WordsInCategoryWin"
    footColor: Theme.card

    Header { id: header }
    ScrollView {
        objectName: "scroll"
        anchors { top: header.bottom; bottom: bar.top; left: parent.left; right: parent.right }
        contentHeight: 0
        bottomMargin: Theme.gap
    }
    EmptyState { y: parent.height * 0.32; icon: "category"; localizeKey: "str_there_are_no_words"; visible: false }
    ActionBar {
        id: bar

        ActionTile { objectName: "addTop10"; icon: "playlist_add"; localizeKey: "str_add_top_ten"; color: Theme.darkBlue }
        ActionTile { objectName: "fillAllLessons"; icon: "done_all"; localizeKey: "str_fill_all_lists" }
    }
}
