import QtQuick
import Tarvelo

DialogsFirstExerciseButtons {
    ChoiceButton {}
}
