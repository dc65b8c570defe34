DialogsSecondExerciseButtons {}
