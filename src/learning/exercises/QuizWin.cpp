#include "learning/exercises/QuizWin.h"

// TODO(exercises): the window itself.
void QuizWin::SetQuestion(const Question&) {}
void QuizWin::setTime() {}
void QuizWin::SetEnemyResult(int, const QString&) {}
Vec2 QuizWin::getHintBtnPos() const
{
    return {};
}
