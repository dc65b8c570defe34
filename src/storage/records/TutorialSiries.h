#pragma once

/// The tutorial's series. The numbers are stored with the learner's progress.
enum class TutorialSiries {
    Start = 0,
    OnLinePVP = 1,
    OffLinePVP = 2,
    FirstExercise = 3,
    SecondExercise = 4,
    TherdExercise = 5,
    FoursExercise = 6,
    FivsExercise = 7,
    SixExercise = 8,
    Hint = 9,
    ExerciseResult = 10,
    Statistics = 11,
    RaitMe = 12,
    Translator = 13,
    AddFavorites = 15,
    SendMessage = 16,
};
