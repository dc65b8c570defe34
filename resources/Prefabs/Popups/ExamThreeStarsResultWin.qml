import QtQuick
import Tarvelo

Sheet {
    id: sheet

    Script.name: "ExamThreeStarsResultWin"
    color: Theme.page
    spacing: Theme.gap

    SheetTitle {}
    SheetText { color: Theme.muted; height: implicitHeight }
    ScrollView {
        width: parent.width
        height: Math.min(contentHeight, sheet.parent.height - 380)
        contentHeight: views.height + 8

        Column {
            id: views
            width: parent.width
            spacing: Theme.gap

            ExamStars {}
            StatCard {
                objectName: "examSpeed"
                Script.name: "ExamWordTimeSpendFullView"
                localizeKey: "str_exam_typing_speed"
                height: chart.y + chart.height + Theme.gap

                Item {
                    id: chart

                    property int rowCount: 20

                    objectName: "chart"
                    Script.name: "WordTimeGraph"
                    x: Theme.margin
                    y: 64
                    width: parent.width - 2 * x
                    height: Math.ceil(rowCount / rows.columns) * rows.cellHeight

                    Grid {
                        id: rows

                        readonly property real cellWidth: (chart.width - columnSpacing) / columns
                        readonly property real cellHeight: 47

                        objectName: "graphHolder"
                        columns: 2
                        columnSpacing: 32
                    }
                }
            }
            ExamErrors {}
        }
    }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
