/*
 * Shows the progress of one exam in three rows and starts the exam at the difficulty tapped.
 * setExamNumber() has to follow push(), since both the rows and startExam() work with the number
 * it keeps. It returns the pop-up, so the calls can be chained.
 */
#include "home/popups/ChoiseExamTypePopup.h"

#include "engine/core/Format.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ChoiseExamTypePopup);

Ref<ChoiseExamTypePopup> ChoiseExamTypePopup::push()
{
    return WinManager::pushPopup<ChoiseExamTypePopup>(templatePath);
}

Ref<ChoiseExamTypePopup> ChoiseExamTypePopup::setExamNumber(int exam)
{
    // Kept before the rows are filled, because showProgress() reads it.
    examNumber = exam;
    showProgress(beginerBtn, 1);
    showProgress(intermidBtn, 2);
    showProgress(advancedBtn, 3);
    return this;
}

void ChoiseExamTypePopup::showProgress(const Node& row, int difficulty) const
{
    const int total = examWorker().getExamQuestionsCount(examNumber);
    const int left = examWorker().getExamDontComplitedQuestionsCount(examNumber, difficulty);
    const Label progress(row.find("progress"));
    // With 20 questions and 5 left the row reads "15/20". Rows with questions left keep the
    // colours of the prefab.
    progress.setText(formatText("{0}/{1}", total - left, total));
    if (left > 0)
        return;
    progress.setColor(WinManager::greenColor);
    Image(row.find("stars")).setColor(WinManager::greenColor);
}

void ChoiseExamTypePopup::startExam(int difficulty)
{
    backClicked();
    QuestionSireesManager::create()->StartExam(examNumber, difficulty);
}
