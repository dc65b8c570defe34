#pragma once

#include "engine/scene/Ref.h"

#include <QString>

class DialogWin;
class IDialogExercise;

/// Chooses which exercise of one open dialog its window shows.
struct DialogController {
    /// Opens the dialog on its first exercise that is not completed.
    static void StartLearn(const QString& dialogId);
    /// The last exercise when all are completed.
    static int findFirstUncomplitedEx(const QString& id);

    void showExercise(int number) const;
    void exerciseComplited(const IDialogExercise& exercise) const;

    Ref<DialogWin> win;
    QString dialogId;
};
