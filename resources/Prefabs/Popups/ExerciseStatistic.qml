import QtQuick
import Tarvelo

Sheet {
    Script.name: "ExerciseStatistic"

    SheetTitle { localizeKey: "str_exercice_complited"; setUpper: true }
    ScoreLegend {}
    Column {
        width: parent.width
        spacing: 10

        Repeater {
            model: 10

            ScoreRow { objectName: "wordRow"; Script.name: "WordStatisticElem" }
        }
    }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
