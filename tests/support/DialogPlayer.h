#pragma once

#include "storage/records/DialogInfo.h"

class AppDriver;

/// Plays one dialog by taps.
class DialogPlayer {
public:
    DialogPlayer(AppDriver& app, QString dialogId) : _app(app), _id(std::move(dialogId)) {}

    /// Opens the list, then the dialog.
    void open();
    DialogInfo line(int step) const;
    DialogInfo askedLine(int exercise) const;
    /// Answers the asked line rightly and waits for the next question, or for the button that ends the exercise.
    void answer(int exercise);
    void finish(int exercise);

private:
    AppDriver& _app;
    QString _id;
};
