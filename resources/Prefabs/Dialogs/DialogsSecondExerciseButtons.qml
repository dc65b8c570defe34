import QtQuick
import Tarvelo

DialogsFirstExerciseButtons {
    ChoiceButton { objectName: "thirdBtn" }
}
