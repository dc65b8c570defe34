// How lessons, personal lists, repetitions and exams start and end.

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "app/base/ConfigManager.h"
#include "app/base/Session.h"
#include "home/map/MainWinContaner.h"
#include "home/profile/GetRankWin.h"
#include "home/profile/LevelUp.h"
#include "home/results/ExamResultWin.h"
#include "home/results/ExamThreeStarsResultWin.h"
#include "home/results/ExerciseStatistic.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/lesson/ResultWin.h"
#include "learning/series/MapUpdate.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/failPopup.h"
#include "vocabulary/sound/SoundManager.h"

using enum GameType;
using enum QuestionSireesManager::QuestionSiriesType;

namespace {

constexpr int examWordCount = 20;

QString endStatus(bool completed)
{
    return completed ? "complited" : "not_complited";
}

/// Stores the level that the words learned or skipped have reached; whether it is a new one.
bool reachLevel()
{
    // Skipped words count as experience too, so skipping alone can raise the level.
    const int experience = ww().getCountLearnedOrSkipedWords();
    if (experience < ConfigManager::getExperienseForLevel(sw().getLevel() + 1))
        return false;
    // Computed from the count, not raised by one, so that many words skipped at once can pass
    // several levels in one call.
    sw().setLevel(ConfigManager::getLevelForExperiense(experience));
    return true;
}

/// The four lessons below the exam's number; a course's last exam has only two.
std::vector<int> lessonsOfExam(int exam)
{
    // Exams are numbered in one sequence with lessons. On this branch exam 10 would give lessons 8
    // and 9; on the branch below, exam 15 gives 11, 12, 13 and 14.
    if (exam % Quorvin::AppConfig::LessonsInCourseCount == 1)
        return {exam - 2, exam - 1};
    return {exam - 4, exam - 3, exam - 2, exam - 1};
}

bool isWhollySkipped(int lesson)
{
    return ww().skipedCount(lesson) == Quorvin::AppConfig::WordsInLessonCount;
}

// A wholly skipped lesson counts as done, but at least one lesson must not be wholly skipped, or
// the exam would have no word to ask. One completed lesson and three skipped ones make the exam
// due; four skipped ones do not.
bool isExamDue(const std::vector<int>& lessons)
{
    const auto isDone = [](int lesson) { return lw().isLessonComplited(lesson) || isWhollySkipped(lesson); };
    return std::ranges::all_of(lessons, isDone) && !std::ranges::all_of(lessons, isWhollySkipped);
}

} // namespace

void QuestionSireesManager::SetSessionInfo(std::shared_ptr<SessionInfo> si)
{
    // Must come first, since it resets the lesson number and the kind that are set below.
    DropState();
    sessionInfo = std::move(si);
    stage_number = sessionInfo->lessonNumber;
    questionSiriesType = DBSpecLessonWorker::isSpecLesson(stage_number) ? SpecLesson : Lesson;
    // Needs the kind and the session set above, because getQuestions chooses its source by them.
    // The clips of the whole lesson are loaded here, as begin() does not load them for these two
    // kinds.
    SoundManager::instanse().LoadSounds(getQuestions());
}

void QuestionSireesManager::StartSessionStep(GameType type)
{
    // Clears the last step but keeps the session, the kind and the lesson number, so one engine
    // can run step after step. It also sets the exercise type that the next line reads.
    clearStep(type);
    questions = wordsLeftInStep();
    begin();
}

/// A finished step drills the words that lack full points, and when there is none it is played again whole.
std::vector<Question> QuestionSireesManager::wordsLeftInStep() const
{
    // Words already answered right in this step are left out. The learn step stops at that and
    // shows skipped words as well.
    std::vector<QString> done = sessionInfo->getGameInfo(gameType).getRightAnswers();
    std::vector<QString> skipped;
    if (gameType != GameTypeLearn) {
        skipped = ww().getSkipedWords(stage_number);
        // With 10 words of which 2 are skipped, the step is finished once 8 right answers are
        // recorded. From then on only words with full points are left out, so the weaker ones come
        // back.
        if (std::ssize(done) == ww().getLessonWordsCount(stage_number) - std::ssize(skipped))
            done = ww().getCompletedQuestionsIds(stage_number, gameType);
        // Added after the comparison above, which counts right answers alone.
        done.insert(done.end(), skipped.begin(), skipped.end());
    }
    std::vector<Question> left = getQuestions(done);
    // When nothing is left, the whole step is asked again, still without the skipped words.
    return left.empty() ? getQuestions(skipped) : left;
}

// Unlike the end methods, this shows no result and awards nothing. Lessons and lists store the
// step's answers, exams store theirs, and other kinds store nothing. If storing fails, the session
// gets back its earlier value, so that memory does not hold answers that storage lacks.
void QuestionSireesManager::saveSirees()
{
    if (isLesson() || isSpecLesson()) {
        const SessionInfo before = *sessionInfo;
        if (!tryStoring([&] {
                sessionInfo->getGameInfo(gameType).addAnswers(answers);
                ww().setLevelSession(*sessionInfo);
            }))
            *sessionInfo = before;
    } else if (isExamSession()) {
        tryStoring([&] { examWorker().setExamSession(examNumber, answers, examDifficalty); });
        updateMapButton(examNumber);
    }
    WinManager::instance().ActiveCurrent();
}

// Both lines change lasting state, so call it inside tryStoring with a copy of the session taken
// beforehand. The time runs from begin() on the game clock.
void QuestionSireesManager::addStepResult()
{
    lw().addLessonTime(stage_number, float(Session::instance().gameTime - siriesStartTime));
    sessionInfo->getGameInfo(gameType).addAnswers(answers);
}

void QuestionSireesManager::storeSession()
{
    // Stored before the exam is considered, because isExamDue asks the stores and not this object.
    // A session without a level has no exam to draw.
    ww().setLevelSession(*sessionInfo);
    if (sessionInfo->level)
        createExamSession(sessionInfo->level->exumNumber(), false);
}

// The copy must date from before the answers were added. It is assigned into the shared object, so
// whoever else holds the session sees the old record again too.
void QuestionSireesManager::dropUnstored(const SessionInfo& before)
{
    *sessionInfo = before;
    closeExercise(true);
    // The exam's button may have been drawn from what was not kept.
    if (sessionInfo->level)
        updateMapButton(sessionInfo->level->exumNumber());
}

// Cards only add answers to the session: no time, level or result window follows. The map button
// is redrawn whether or not the step was stored.
void QuestionSireesManager::learnSessionEnd()
{
    const SessionInfo before = *sessionInfo;
    const bool saved = tryStoring([&] {
        sessionInfo->getGameInfo(gameType).addAnswers(answers);
        storeSession();
    });
    if (!saved)
        dropUnstored(before);
    else
        closeExercise(true);
    updateMapButton(stage_number);
}

void QuestionSireesManager::lessonSessionEnd()
{
    const SessionInfo before = *sessionInfo;
    bool wasComplete = false;
    bool levelUp = false;
    // Whatever the result pop-ups announce is written with the step, so that none of it is shown unless all is kept.
    const bool saved = tryStoring([&] {
        addStepResult();
        // Read before the session is stored, since storing may itself complete the lesson, and a
        // first completion would then pass for a replay.
        wasComplete = lw().isLessonComplited(stage_number);
        storeSession();
        // A replay of a completed lesson keeps its answers and time but earns no rank or level
        // again.
        if (wasComplete)
            return;
        if (sessionInfo->isComplited()) {
            if (sessionInfo->level && !sessionInfo->level->level_bonus.isEmpty())
                sw().setRankId(sessionInfo->level->level_bonus);
            levelUp = reachLevel();
            lw().setLessonOpened(stage_number);
        } else if (sessionInfo->getGameInfo(gameType).isComplited(ww().notSkipedCount(stage_number))) {
            // The step is measured against the words that are not skipped, so a lesson with
            // skipped words can still be finished.
            levelUp = reachLevel();
        }
    });
    // The two flags are trusted only once saving has succeeded; a failure part of the way may have
    // left them set.
    if (!saved)
        dropUnstored(before);
    else if (wasComplete)
        closeExercise(true);
    else if (sessionInfo->isComplited())
        showLessonComplete(levelUp);
    else
        showStepResult(levelUp);
    updateMapButton(stage_number);
}

void QuestionSireesManager::showLessonComplete(bool levelUp)
{
    closeExercise(true);
    // The same test as when the rank was stored, so a rank window appears just for a lesson that
    // grants one.
    if (sessionInfo->level && !sessionInfo->level->level_bonus.isEmpty())
        GetRankWin::push()->setRank(sessionInfo->level->level_bonus);
    if (levelUp)
        LevelUp::push();
    ResultWin::push()->setLevelNumber(stage_number);
}

void QuestionSireesManager::showStepResult(bool levelUp)
{
    // Nothing is activated here, because the statistics window opens straight afterwards.
    closeExercise(false);
    if (!sw().isLessonFirstTimeFinish()) {
        // Only a notice for analytics, which a full disk need not stop.
        tryStoring([] { sw().setLessonFirstTimeFinish(true); });
        Analytics::sendEvent("First_lesson_finish", {{"lesson_number", stage_number}});
    }
    ExerciseStatistic::push()->setExercise(stage_number, gameType);
    // A step started from another kind of window has no lesson screen to refresh.
    if (const auto lessonScreen = _origin.as<QuestionSiriesWin>())
        lessonScreen->setSiriesResult(gameType);
    if (levelUp)
        LevelUp::push();
}

void QuestionSireesManager::specLessonSessionEnd()
{
    const SessionInfo before = *sessionInfo;
    bool stepComplete = false;
    const bool saved = tryStoring([&] {
        addStepResult();
        // Asked after the new answers are added, so that this run counts towards the step.
        stepComplete = sessionInfo->getGameInfo(gameType).isComplited(ww().notSkipedCount(stage_number));
        storeSession();
    });
    // Sent even when the step could not be stored.
    Analytics::sendEvent(
        "finish_special_lesson",
        {{"lesson", stage_number}, {"excercise_type", toText(gameType)}, {"end_status", endStatus(stepComplete)}});
    if (!saved) {
        dropUnstored(before);
        return;
    }

    // Finishing the steps is not enough: the number of learned words must also equal the size of
    // the list. Until then the learner returns to the list's window; afterwards that window closes
    // too.
    const bool allLearned =
        ww().getCountLearnedQuestionsForLesson(stage_number) == specLessonWorker().getSpecWordsCount(stage_number);
    if (sessionInfo->isComplited() && allLearned) {
        closeExerciseAndOrigin();
        ResultWin::push()->setLevelNumber(stage_number);
    } else {
        closeExercise(true);
    }
}

void QuestionSireesManager::StartRepeateSession(int levelNumber)
{
    DropState();
    gameType = GameTypeFullKeyboard;
    questions = wordsOf(ww().getNotRepitedWordsForLesson(levelNumber));
    questionSiriesType = Repeate;
    stage_number = levelNumber;
    // With no words to repeat, the series ends inside this call, and having no wrong answer it
    // passes.
    begin();
    Analytics::sendEvent("repeate_start", "level_number", QString::number(levelNumber));
}

void QuestionSireesManager::repeateSessionEnd()
{
    // A single wrong answer fails the repetition. The lesson is then not marked as repeated, and
    // just the answers are handed over.
    const bool passed = incorrectAnswers == 0;
    closeExerciseAndOrigin();
    Analytics::sendEvent("repeate_end", {{"level_number", stage_number}, {"end_status", endStatus(passed)}});
    // Grouped so that a pop-up appears only if everything was stored. On failure the windows are
    // already closed and just the map button is redrawn.
    const bool saved = tryStoring([&] {
        if (passed) {
            ww().setLessonRepeated(stage_number);
            lw().setLessonRepeated(stage_number);
            specLessonWorker().clearSpecLesson(stage_number);
        } else {
            ww().setWordsRepeated(answers);
        }
    });
    if (saved && passed) {
        TextPopUp::push(localize("str_repeate_compleated"), localize("str_congratulations"), localize("str_ok"));
    } else if (saved) {
        MainWinContaner::Offhand();
        failPopup::push();
    }
    updateMapButton(stage_number);
}

// Uses no series state, so both a stored lesson and a starting exam can call it.
void QuestionSireesManager::createExamSession(int number, bool forse)
{
    const std::vector<int> lessons = lessonsOfExam(number);
    // An exam that has its words keeps them, even with forse, which only bypasses the check of the
    // lessons.
    if (examWorker().isExamSessionExists(number) || !(forse || isExamDue(lessons)))
        return;
    // With only two lessons each is named twice.
    const auto words = ww().getWorstRandQuestionsForLevels(lessons[0], lessons[1], lessons[lessons.size() - 2],
                                                           lessons.back(), examWordCount);
    examWorker().createExamSession(number, words);
    updateMapButton(number);
}

void QuestionSireesManager::StartExam(int number, int dif)
{
    DropState();
    // The difficulty must be set before begin(): it decides whether hints are offered and whether
    // slow answers count.
    examDifficalty = dif;
    examNumber = number;
    gameType = GameTypeFullKeyboard;
    questionSiriesType = Exam;
    // Forced, so that there are words to ask even if the exam's lessons are not done.
    createExamSession(number, true);
    questions = wordsOf(examWorker().getExamDontComplitedQuestions(number, dif));
    // Once no word is left at this difficulty, the whole exam is asked again.
    if (questions.empty())
        questions = wordsOf(examWorker().getExamQuestions(number));
    begin();
    Analytics::sendEvent("Exam_start",
                         {{"exam_status", examWorker().getCompletedExamesCount()}, {"examNumber", number}});
}

void QuestionSireesManager::examSessionEnd()
{
    // All its words are marked as known: there was nothing to pass or to fail.
    if (answers.empty()) {
        TextPopUp::push(localize("str_exam_no_words"), localize("str_exam"));
        return;
    }
    const bool passed = incorrectAnswers == 0;
    closeExerciseAndOrigin();
    // Sent before the result is stored, so the count of completed exams does not yet include this
    // one.
    Analytics::sendEvent("Exam_end", {{"exam_status", examWorker().getCompletedExamesCount()},
                                      {"examNumber", examNumber},
                                      {"difficalty", examDifficalty},
                                      {"end_status", endStatus(passed)}});
    updateMapButton(examNumber);
    const bool saved = tryStoring([&] {
        if (passed)
            examWorker().setExamComplited(examNumber, examDifficalty);
        examWorker().setExamSession(examNumber, answers, examDifficalty);
    });
    if (saved)
        showExamResult();
    // Drawn again, because the result just stored may change the button.
    updateMapButton(examNumber);
    WinManager::instance().ActiveCurrent();
}

void QuestionSireesManager::showExamResult()
{
    const bool passed = incorrectAnswers == 0;
    // The top difficulty has one window for both outcomes; the lower ones show a result window for
    // a pass and the fail pop-up otherwise.
    if (examDifficalty == topExamDifficalty)
        ExamThreeStarsResultWin::push()->setLevelNumber(examNumber, answers, passed);
    else if (passed)
        ExamResultWin::push()->setLevelNumber(examNumber, answers);
    else
        failPopup::push();
}
