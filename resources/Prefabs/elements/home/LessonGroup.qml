import QtQuick
import Tarvelo

// A page of the small map.
Item {
    Script.name: "LessonsHolder"
    width: parent.width

    Column {
        x: (parent.width - width) / 2
        width: Math.min(parent.width - 2 * Theme.margin, 760)
        topPadding: 92
        spacing: 14

        Repeater { model: 4; LessonRow { width: parent ? parent.width : 0 } }
        MapRow {
            id: exam
            Script.name: "LongExamButton"
            color: Theme.paleTurquoise

            ExamTrophy { x: 24; y: 20; width: 80 }
            ExamButtonStars { x: exam.width - 3 * size - 16; y: 42; size: 36 }
        }
        Item { objectName: "offerPlaceHolder"; width: parent.width; height: 90 }
    }
}
