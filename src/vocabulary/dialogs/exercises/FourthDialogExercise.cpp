/*
 * Has the learner rebuild the hidden reply from shuffled word buttons. Each correct tap reveals
 * the bubble through that word and removes its button, and the last one ends the step through
 * rightAnswer().
 */
#include "vocabulary/dialogs/exercises/FourthDialogExercise.h"

#include "ui/WinManager.h"
#include "vocabulary/dialogs/DialogChatMessage.h"
#include "vocabulary/dialogs/exercises/DialogsFoursExerciseButtons.h"

void FourthDialogExercise::fillBtns()
{
    const auto btns = getBtnsPanel().component<DialogsFoursExerciseButtons>();
    btns->clearBtns();
    lastClicked = 0;
    _words = currentAnswer->getWordsOfText("en");
    for (const QString& word : _words)
        btns->addBtn(word, guard(&FourthDialogExercise::wordClicked));
    btns->fillRandomly();
}

void FourthDialogExercise::showAnswerPlaceHolder()
{
    answerCell = addBubble(*currentAnswer);
    answerCell->hideFrom(0);
}

void FourthDialogExercise::wordClicked(const QString& word, int id)
{
    const auto btns = getBtnsPanel().component<DialogsFoursExerciseButtons>();
    btns->dropBtnsColor();
    // By its text, so that either of two twins will do.
    if (word != _words.at(lastClicked)) {
        // The expected word stays the same, and the red lasts until the next tap clears the
        // colours.
        btns->setBtnColor(id, WinManager::redColor);
        return;
    }
    answerCell->hideFromEndOf(word);
    btns->removeBtn(id);
    ++lastClicked;
    // There is one button per word, so an empty panel means that the whole line has been tapped in
    // order.
    if (btns->btnsCount() == 0)
        rightAnswer();
}
