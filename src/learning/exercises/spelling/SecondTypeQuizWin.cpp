/*
 * On a test device a question with something to enter answers itself as right, with no errors and
 * a set time, while a word with nothing to enter is left to the base class, which already finishes
 * it.
 */
#include "learning/exercises/spelling/SecondTypeQuizWin.h"

#include "app/base/TestDevice.h"

REGISTER_COMPONENT(SecondTypeQuizWin);

void SecondTypeQuizWin::SetQuestion(const Question& question)
{
    LetterQuizWin::SetQuestion(question);
    if (Quorvin::TestDeviceChecker::IsTestDeivce() && !expectedCharacter().isNull())
        startRoutine(whenWorking([this] { answerForTester(); }));
}

void SecondTypeQuizWin::answerForTester()
{
    constexpr double plausibleSeconds = 1;
    time = plausibleSeconds;
    playSound();
    finishQuestion(true, 0);
}
