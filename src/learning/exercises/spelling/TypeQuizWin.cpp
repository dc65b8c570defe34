/*
 * Plays the word as soon as the question is set up, and passes a tap on the sound button to the
 * base class unless postponeSound takes it over.
 */
#include "learning/exercises/spelling/TypeQuizWin.h"

REGISTER_COMPONENT(TypeQuizWin);

namespace {

constexpr double soundRetryDelay = 0.5;

} // namespace

void TypeQuizWin::SetQuestion(const Question& question)
{
    LetterQuizWin::SetQuestion(question);
    autoPlayWord();
}

void TypeQuizWin::soundBtn()
{
    if (!postponeSound(soundRetryDelay))
        QuizWin::soundBtn();
}
