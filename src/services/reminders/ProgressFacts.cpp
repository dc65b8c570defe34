/*
 * Reads the learner's progress from storage into one `ProgressFacts`. Steps wrapped in `attempt`
 * log a failure and leave the rest to go on, while an error in any other read leaves `gather` and
 * ends the caller's pass. The recent words come from the latest answers, or from the latest lesson
 * when there are none.
 */
#include "services/reminders/ProgressFacts.h"

#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/content/MapConfig.h"
#include "storage/content/QuestionsConfig.h"

namespace {

constexpr int recentWordCount = 10;
constexpr int recentDays = 3;

// `failureLine` needs a {0} for the error. Whatever the step had set before it threw stays set.
void attempt(const QString& failureLine, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Log::info(failureLine, error);
    }
}

void gatherLessons(ProgressFacts& facts)
{
    for (const LessonProgres& lesson : lw().getLevelsPartialComplited()) {
        attempt("NOTIFY 9 | {0}", [&] {
            // With lessons 4 and 6 waiting, in that order, the count is 2, the last lesson is 6
            // and the time is the earlier of the two.
            if (lesson.awaitsRepetition()) {
                ++facts.lessonsAwaitingRepetition;
                facts.lastLessonAwaitingRepetition = lesson.lessonNumber;
                facts.earliestRepetition = std::min(facts.earliestRepetition, lesson.repeateStartTime);
            }
        });
        // A separate attempt, so that a failure above does not hide an unfinished lesson.
        attempt("NOTIFY 8 | {0}", [&] {
            if (!lw().isLessonComplited(lesson.lessonNumber))
                facts.lastUnfinishedLesson = lesson.lessonNumber;
        });
    }
    const int next = std::max(sw().getLastPlayedLesson() + 1, 1);
    // With 50 levels, 49 is the highest lesson that can be next.
    if (next < MapConfig::instance().levelsCount())
        facts.nextLesson = next;
}

void gatherWordsOfLatestLesson(ProgressFacts& facts)
{
    const int lesson = sw().getLaterPlayedLesson();
    if (lesson <= 0)
        return;
    attempt("NOTIFY 2 | {0}", [&] { facts.recentWordsTime = lw().getFirstTryTime(lesson); });
    // An empty optional compares less than any time, so the words are also left out when the time
    // could not be read.
    if (facts.recentWordsTime > Utils::localTime().addDays(-recentDays))
        attempt("NOTIFY 7 | {0}", [&] { facts.recentWords = QuestionsConfig::instance().getQuestionByLesson(lesson); });
}

void gatherRecentWords(ProgressFacts& facts)
{
    const std::vector<QuestionHistory> answered = ww().getLatestAnsweredQuestionsInLesson(recentWordCount);
    if (answered.empty())
        return gatherWordsOfLatestLesson(facts);
    attempt("NOTIFY 1 | {0}",
            [&] { facts.recentWordsTime = Utils::ConvertFromUnixTimestamp(answered.front().firstLessonAnswerTime); });
    for (const QuestionHistory& history : answered) {
        // `value()` throws for a question that is not found, which leaves out that word only.
        attempt("NOTIFY 6 | {0}", [&] {
            facts.recentWords.push_back(QuestionsConfig::instance().getQuestionByIdOrNull(history.QuestionId).value());
        });
    }
}

QString firstDialogNotStarted()
{
    const std::vector<QString> started = dialogsWorker().getAllStartedDialogs();
    for (const DialogInfo& dialog : QuestionsConfig::instance().getAllFirstStepDialogs()) {
        // The first match in the order of the dialogs wins. When all are started the result is
        // empty, and `isAdmitted` then refuses the reminder.
        if (std::ranges::find(started, dialog.id) == started.end())
            return dialog.id;
    }
    return {};
}

} // namespace

ProgressFacts ProgressFacts::gather()
{
    ProgressFacts facts;
    gatherLessons(facts);
    gatherRecentWords(facts);
    facts.anyOpenExam = !examWorker().getActeveAndNotComplitedExams().empty();
    facts.dialogToStart = firstDialogNotStarted();
    facts.dialogToFinish = dialogsWorker().getUncompletedDialogID();
    return facts;
}
