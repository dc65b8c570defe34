/*
 * Shows an exam's progress on its button and decides what a tap does. SetData must come first, as
 * it stores the number that click works with. A tap opens the choice of difficulty if a session
 * exists, creates a session if the lessons are completed, and otherwise explains that the exam is
 * closed. Creating a session only refreshes the button, so the choice comes with the next tap.
 */
#include "home/map/buttons/ExamButton.h"

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "home/map/CourseLayout.h"
#include "home/popups/ChoiseExamTypePopup.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"

REGISTER_COMPONENT(SquerExamButton);
REGISTER_COMPONENT(LongExamButton);

namespace {

constexpr Color missingStar{0.8, 0.8, 0.8, 1};
constexpr int wordsInExam = 20;

} // namespace

void ExamButton::SetData(int number)
{
    setNumber(number);
    const int wordsLeft = examWorker().getExamDontComplitedQuestionsCount(number);
    showWordsLeft(wordsLeft > 0, wordsLeft);
    const int earned = examWorker().getExamStars(number);
    // Stars fill from the left: with 2 earned out of 3, the first two are dark blue and the last
    // is grey.
    for (int i = 0; i < std::ssize(stars); ++i)
        Image(stars[i]).setColor(i < earned ? WinManager::darkBlueColor : missingStar);
    infoBack.setColor(examWorker().isExamComplited(number) ? WinManager::greenColor : WinManager::blueColor);
}

void ExamButton::click()
{
    Analytics::sendEvent("Exam_clicked",
                         {{"exam_status", examWorker().getCompletedExamesCount()}, {"examNumber", levelNumber}});
    const int lessonCount = CourseLayout::lessonsInExam(levelNumber);
    // With every word of its lessons skipped the exam has nothing to ask, so the tap does nothing.
    if (areAllWordsSkipped(lessonCount))
        return;
    if (examWorker().isExamSessionExists(levelNumber))
        ChoiseExamTypePopup::push()->setExamNumber(levelNumber);
    else if (lw().getCountCompletedLessonsForExam(levelNumber, lessonCount) == lessonCount)
        activate(lessonCount);
    else
        TextPopUp::Push(localize("str_exam"), localize("str_closed_exam", lessonCount));
}

bool ExamButton::areAllWordsSkipped(int lessonCount) const
{
    // An exam covers the lessons just before its number: exam 5 with 4 lessons checks 1 to 4. One
    // lesson that is not fully skipped settles the answer.
    for (int lesson = levelNumber - lessonCount; lesson < levelNumber; ++lesson) {
        if (ww().skipedCount(lesson) != Quorvin::AppConfig::WordsInLessonCount)
            return false;
    }
    return true;
}

void ExamButton::activate(int lessonCount)
{
    // The query takes four lessons, so 0 fills the places an exam lacks: exam 9 with 3 lessons
    // passes 8, 7, 6 and 0.
    const auto lesson = [&](int back) { return back <= lessonCount ? levelNumber - back : 0; };
    // An exam that finds no room stays closed, as the button then shows.
    tryStoring([&] {
        examWorker().createExamSession(
            levelNumber, ww().getWorstRandQuestionsForLevels(lesson(1), lesson(2), lesson(3), lesson(4), wordsInExam));
    });
    SetData(levelNumber);
}

void LongExamButton::SetData(int number)
{
    // The base call fills in the number, words, stars and colour; only the texts of the wide row
    // are added here.
    ExamButton::SetData(number);
    levelNameLabel.setText(localize("str_exam").toUpper());
    levelInfo.setText(localize("str_exam_info_for_btn"));
}
