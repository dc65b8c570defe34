import QtQuick
import Tarvelo

// What the two cards of a word share.
Sheet {
    Script.name: "WordStatisticPopup"
    spacing: Theme.gap
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_word_statistic"; setUpper: true; size: Theme.body }
    Column {
        width: parent.width
        bottomPadding: 8

        Label { objectName: "word"; width: parent.width; height: 88; maxLines: 1; size: Theme.huge; minSize: Theme.large; weight: Font.Bold; align: Qt.AlignHCenter }
        Label { objectName: "translate"; width: parent.width; maxLines: 2; size: Theme.large; color: Theme.darkBlue; align: Qt.AlignHCenter }
    }
    Column {
        width: parent.width
        spacing: 10

        GameTypeStatistic {}
        GameTypeStatistic {}
        GameTypeStatistic {}
        GameTypeStatistic {}
        GameTypeStatistic {}
        GameTypeStatistic {}
    }
    ScoreLegend { bottomPadding: 8 }
    PillButton { objectName: "addToSpecLessonBtn"; localizeKey: "str_spec_lesson_add_word" }
    PillButton { objectName: "learnThisBtn"; localizeKey: "str_learn_word" }
    QuietButton { objectName: "alreadyInSpecLesson"; localizeKey: "str_already_in_spec_lessons" }
}
