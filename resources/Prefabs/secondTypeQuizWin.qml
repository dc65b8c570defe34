import QtQuick
import Tarvelo

LetterQuizPage {
    Script.name: "SecondTypeQuizWin"
}
