import QtQuick
import Tarvelo

Sheet {
    Script.name: "ExamResultWin"
    color: Theme.page
    spacing: Theme.gap

    SheetTitle { localizeKey: "str_exam_passed"; setUpper: true; height: 56; valign: Qt.AlignTop }
    ExamStars {}
    ExamErrors {}
    FigureCard {
        objectName: "examTime"
        Script.name: "ExamWordTimeSpendSmallView"
        localizeKey: "str_time"
        height: 228

        BarChart { Script.name: "RowGraph"; height: 96 }
    }
    Item { width: 1; height: 1 }
    QuietButton { objectName: "retakeButton"; localizeKey: "str_exam_retake_for_three_stars" }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
