/*
 * Colours star nodes by a looked-up star count; the answers are ignored.
 */
#include "home/results/ExamStarsGettedView.h"

#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ExamStarsGettedView);

void ExamStarsGettedView::Init(int lesson, const std::vector<QuestionAnswer>&)
{
    const int earned = examWorker().getExamStars(lesson);
    // With 2 earned, indexes 0 and 1 turn green and the rest white.
    for (int k = 0; k < int(stars.size()); ++k)
        Image(stars[k]).setColor(k < earned ? WinManager::greenColor : Color::white());
}
