/*
 * Plays a dialog by tapping what the stored dialog data gives as the answer, with the learner's
 * current step picking the line.
 */
#include "support/DialogPlayer.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppDriver.h"
#include "ui/UIManager.h"

void DialogPlayer::open()
{
    UIManager::Show(WindowType::DialogsWin);
    _app.runFor(2);
    _app.tap(_id + "/button");
}

DialogInfo DialogPlayer::line(int step) const
{
    return QuestionsConfig::instance().getDialogStep(_id, step).value();
}

DialogInfo DialogPlayer::askedLine(int exercise) const
{
    return line(dialogsWorker().getCurrentStep(_id, exercise) + 1);
}

void DialogPlayer::answer(int exercise)
{
    const DialogInfo asked = askedLine(exercise);
    if (exercise == 4) {
        // Exercise 4 takes one tap per word, exercise 3 a single word, the others the whole
        // English text.
        for (const QString& word : asked.getWordsOfText("en"))
            _app.tapText(word);
    } else {
        _app.tapText(exercise == 3 ? asked.getEnWordFromText() : asked.getText("en"));
    }
    _app.runFor(2.2);
    // After the closing line the button that leads on comes in a little later.
    if (_app.sees("nextButton"))
        _app.runFor(1);
}

void DialogPlayer::finish(int exercise)
{
    while (!_app.sees("nextButton"))
        answer(exercise);
}
