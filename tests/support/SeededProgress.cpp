/*
 * Fills the database with learned lessons by making the calls on the workers that record answers
 * and sessions. playMonth() repeats learnLesson() under a moving virtual clock, so each lesson is
 * recorded on its own day.
 */
#include "support/SeededProgress.h"

#include "engine/core/Clock.h"
#include "storage/DBController.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppDriver.h"

namespace SeededProgress {

std::vector<QString> wordsOf(int lesson)
{
    std::vector<QString> ids;
    for (const Question& word : QuestionsConfig::instance().getQuestionByLesson(lesson))
        ids.push_back(word.questionId);
    return ids;
}

void learnLesson(int lesson, int faultyWords)
{
    using enum GameType;
    // The lesson must have at least faultyWords words, as the index is not checked.
    const std::vector<QString> ids = wordsOf(lesson);
    for (int k = 0; k < faultyWords; ++k)
        ww().setQuestionAnswer(ids[k], false, GameTypeVariants, 1, true, k + 1);

    SessionInfo session(lesson);
    // Every word is answered right in all five exercises, both in its own record and in the
    // session that is stored at the end.
    for (const GameType type :
         {GameTypeVariants, GameTypeSort, GameTypeSound, GameTypeKeyboard, GameTypeFullKeyboard}) {
        for (const QString& id : ids)
            ww().setQuestionAnswer(id, true, type, 0, true, 0);
        session.getGameInfo(type).addRightAnswers(ids);
    }
    ww().setLevelSession(session);
}

std::vector<QuestionAnswer> examAnswers(int count)
{
    std::vector<QuestionAnswer> answers;
    for (int k = 0; k < count; ++k) {
        // Ten words per lesson: k = 13 takes the fourth word of lesson 2.
        const QString id = wordsOf(1 + k / 10)[k % 10];
        // For k = 8 this gives 3000 ms and 2 errors.
        answers.emplace_back(id, id, false, (2 + k % 7) * 1000, k % 4 == 0 ? 1 + k / 8 : 0);
    }
    return answers;
}

void playMonth(AppDriver& app)
{
    app.seed([] {
        const DateTime firstDay = Clock::now();
        DBController::Instance()->BeginTransaction();
        for (int day = 0, lesson = 1; day < 30; ++day) {
            // Counted from the first day, not from the current time, which this line itself moves.
            // It comes before the skip, so days without a lesson pass too.
            Clock::setVirtualTime(firstDay.addDays(day).addHours(1));
            if (day % 7 == 6)
                continue;
            learnLesson(lesson, lesson % 4);
            ++lesson;
            // Day 3 gives 300 + 60 × 10 = 900 seconds.
            DBController::Instance()->setSessionTime(300 + 60 * (7 * day % 11));
        }
        DBController::Instance()->EndTransaction();
    });
}

} // namespace SeededProgress
