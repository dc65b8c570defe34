#include "learning/lesson/QuestionSiriesWin.h"

#include "ui/UIManager.h"

REGISTER_COMPONENT(QuestionSiriesWin);

Ref<QuestionSiriesWin> QuestionSiriesWin::open(int lessonNumber)
{
    const auto screen = UIManager::Show<QuestionSiriesWin>(WindowType::WindowTypeQuestionSiriesWin);
    screen->setLessonNumber(lessonNumber);
    return screen;
}

// TODO(series): the screen.
void QuestionSiriesWin::setSiriesResult(GameType) {}
