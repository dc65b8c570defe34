/*
 * Opens a pop-up with the win sound, hands an exam's answers to its views and can start that exam
 * again at the top difficulty.
 */
#include "home/results/ExamResultWin.h"

#include "learning/series/QuestionSireesManager.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(ExamResultWin);

Ref<ExamResultWin> ExamResultWin::push()
{
    return WinManager::pushPopup<ExamResultWin>("Prefabs/Popups/ExamResultWin");
}

void ExamResultWin::Start()
{
    Popup::Start();
    SoundManager::instanse().winSound();
}

void ExamResultWin::setLevelNumber(int exam, const std::vector<QuestionAnswer>& answers)
{
    // Kept for the retake, which would otherwise start exam 0.
    examNumber = exam;
    loadViews(*this, views, exam, answers);
}

void ExamResultWin::startForThreeStarsClicked()
{
    backClicked();
    QuestionSireesManager::create()->StartExam(examNumber, QuestionSireesManager::topExamDifficalty);
}
