/*
 * Stages the statistics, result, profile and award pictures. Player data or progress is mostly
 * prepared first; then a window is opened by its type, or a result window is pushed and given its
 * data. The helpers open and passExam start the app themselves, while seedPlayer leaves the start
 * to its caller.
 */
#include "gallery/Gallery.h"

#include "home/profile/GetOreolWin.h"
#include "home/profile/GetRankWin.h"
#include "home/profile/LessonRankInfo.h"
#include "home/profile/LevelUp.h"
#include "home/results/ExamResultWin.h"
#include "home/results/ExamThreeStarsResultWin.h"
#include "home/results/ExerciseStatistic.h"
#include "storage/DBBehaviour.h"
#include "support/SeededProgress.h"
#include "ui/UIManager.h"

namespace {

// Shared by passExam and the two exam result windows, so the exam that was passed is the one
// shown.
constexpr int exam = 5;

void open(AppDriver& app, WindowType type)
{
    app.start();
    UIManager::Show(type);
    app.runFor(3);
}

void seedPlayer(AppDriver& app)
{
    app.seed([] {
        sw().setPlayerName("Marina");
        sw().setPlayerNameGenerated(false);
        sw().setPlayerAvatar("avatar_fox");
        sw().setOreolId(3);
        sw().setPvPVins(3);
        sw().setRankId("rank_4");
        sw().setLevel(3);
        sw().setNotifyWordsOn(false);
        for (int lesson = 1; lesson <= 4; ++lesson)
            SeededProgress::learnLesson(lesson);
    });
}

void passExam(AppDriver& app, int stars)
{
    app.start();
    // The session is created before the exam is marked as complete, with the words of lesson 1 as
    // its content.
    examWorker().createExamSession(exam, ww().getWordsForLesson(1));
    examWorker().setExamComplited(exam, stars);
}

} // namespace

PICTURE(StatisticsMonth)
{
    SeededProgress::playMonth(app);
    open(app, WindowType::WinStatistic);
}

PICTURE(StatisticsFirstDay)
{
    open(app, WindowType::WinStatistic);
}

PICTURE(StatisticsLearnedWords)
{
    SeededProgress::playMonth(app);
    open(app, WindowType::WinStatistic);
    app.tap("learnedTab");
}

PICTURE(StatisticsNoLikedWords)
{
    open(app, WindowType::WinStatistic);
    app.tap("likedTab");
}

PICTURE(StatisticsSortOrder)
{
    seedPlayer(app);
    open(app, WindowType::WinStatistic);
    app.tap("learnedTab");
    app.tap("sortButton");
    app.tap("moreError");
}

PICTURE(ResultOfExercise)
{
    app.start();
    // Indexes 0 to 9 are used below, so lesson 7 must have at least ten words: reading a vector
    // past its end is undefined.
    const std::vector<QString> ids = SeededProgress::wordsOf(7);
    // Words 0 to 8 are answered and word 9 is skipped. The fourth argument is true for k = 5
    // alone; the last one is 0, 1 and 2 for the first three words and 0 from k = 3 on.
    for (int k = 0; k < 9; ++k)
        ww().setQuestionAnswer(ids[k], true, GameType::GameTypeKeyboard, k == 5, true, k < 3 ? k : 0);
    ww().setWordSkiped(ids[9], true);
    ExerciseStatistic::push()->setExercise(7, GameType::GameTypeKeyboard);
}

PICTURE(ResultOfExam)
{
    passExam(app, 2);
    ExamResultWin::push()->setLevelNumber(exam, SeededProgress::examAnswers(20));
    app.runFor(3);
}

PICTURE(ResultOfHardestExam)
{
    passExam(app, 2);
    ExamThreeStarsResultWin::push()->setLevelNumber(exam, SeededProgress::examAnswers(16), false);
    app.runFor(3);
}

PICTURE(Profile)
{
    seedPlayer(app);
    open(app, WindowType::WindowTypeProfile);
}

PICTURE(ProfileOfNewcomer)
{
    open(app, WindowType::WindowTypeProfile);
}

PICTURE(ProfileAccount)
{
    app.start();
    // Set on the running app before the profile is shown, so the window opens with this login
    // method in place.
    sw().setLoginMethod(Quorvin::LoginMethod::Apple);
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    app.drag({360, 200}, {360, 1100});
}

PICTURE(ProfileAvatarChoice)
{
    seedPlayer(app);
    open(app, WindowType::WindowTypeAvatarChoise);
}

PICTURE(AwardLevel)
{
    seedPlayer(app);
    app.start();
    LevelUp::push();
}

PICTURE(AwardRank)
{
    seedPlayer(app);
    app.start();
    // Matches the rank that seedPlayer stores.
    GetRankWin::push()->setRank("rank_4");
}

PICTURE(AwardRankInfo)
{
    app.start();
    LessonRankInfo::push()->setRank("rank_8");
}

PICTURE(AwardHalo)
{
    seedPlayer(app);
    app.start();
    // Matches the id that seedPlayer stores with setOreolId.
    GetOreolWin::push()->setOreol(3);
}
