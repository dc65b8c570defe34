#include "learning/exercises/spelling/SecondTypeQuizWin.h"

REGISTER_COMPONENT(SecondTypeQuizWin);

void SecondTypeQuizWin::SetQuestion(const Question& question)
{
    LetterQuizWin::SetQuestion(question);
    if (TESTMODE && !expectedCharacter().isNull())
        startRoutine(whenWorking([this] { answerForTester(); }));
}

void SecondTypeQuizWin::answerForTester()
{
    constexpr double plausibleSeconds = 1;
    time = plausibleSeconds;
    playSound();
    finishQuestion(true, 0);
}
