import QtQuick
import Tarvelo

// The errors in each answer of an exam.
FigureCard {
    objectName: "examErrors"
    Script.name: "ExamWordErrorsView"
    localizeKey: "str_errors_in_words"
    height: 184

    BarChart { Script.name: "RowGraphRedProgress"; height: 80 }
}
