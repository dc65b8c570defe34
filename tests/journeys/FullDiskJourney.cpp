#include "engine/core/Clock.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/FailingWrites.h"
#include "support/MapProgress.h"
#include "support/SeededProgress.h"

#include <QDir>
#include <QScopeGuard>

using enum GameType;

namespace {

bool seesNotice(AppDriver& app)
{
    return app.currentWindow() == "TextPopUp" && app.text("TextPopUp/text") == localize("str_progress_not_saved");
}

/// Taps the control, once the notice that the progress was not saved is out of the way.
void tapPastNotice(AppDriver& app, const QString& path)
{
    if (seesNotice(app))
        app.tap("TextPopUp/okButton");
    app.tap(path);
}

/// One series played on a disk that fills up at a chosen write and stays full.
struct Series {
    const char* name;
    /// The progress before the play, and the local time of the play.
    std::function<void()> seed;
    DateTime time;
    /// From the map to the series' first question.
    std::function<void(AppDriver&)> begin;
    /// The pop-up that says that the result is kept, and whether it is.
    std::function<bool(const QStringList& shown)> announcesResult;
    std::function<bool()> resultIsStored;
};

/// What the learner saw of one play.
struct Play {
    int writes = 0;
    bool failed = false;
    bool told = false;
    bool announced = false;
    bool stored = false;
};

class FullDiskJourney : public AppTest {
protected:
    /// Copies the seeded folder, so that each play starts from the same files.
    void useCopyOf(const QString& folder)
    {
        app.switchDevice();
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QFile::copy(folder + '/' + name, app.options.dataFolder + '/' + name);
    }

    QString seeded(const Series& series)
    {
        app.switchDevice();
        app.seedReturningLearner();
        app.seed(series.seed);
        return app.options.dataFolder;
    }

    /// Plays the series to its end; from the write with the number `failFrom`, counted from the play's first tap, the
    /// disk is full. None fails when it is 0.
    Play play(const Series& series, int failFrom)
    {
        FailingWrites disk(app.options.dataFolder + "/questionsDB.db3");
        Clock::setVirtualTime(series.time);
        app.start();
        while (app.currentWindow() != "MainWin")
            app.back();

        QStringList shown;
        const auto forget = qScopeGuard([&] { app.beforeEachFrame = {}; });
        app.beforeEachFrame = [&] {
            QString current = app.currentWindow();
            if (current == "TextPopUp")
                current += ": " + app.text("TextPopUp/text");
            if (shown.isEmpty() || shown.back() != current)
                shown << current;
        };
        const int before = disk.count();
        if (failFrom > 0)
            disk.failFrom(before + failFrom);
        series.begin(app);
        const QString notice = "TextPopUp: " + localize("str_progress_not_saved");
        for (int answers = 0; player.isPlaying(); ++answers) {
            if (answers > 10)
                throw std::runtime_error("the series does not end");
            if (seesNotice(app))
                app.tap("TextPopUp/okButton");
            else
                player.answer();
        }
        app.settle();

        Play result{.writes = disk.count() - before, .failed = disk.hasFailed(), .told = shown.contains(notice)};
        result.announced = series.announcesResult(shown);
        disk.heal();
        result.stored = series.resultIsStored();
        // The app goes on: every pop-up closes, and the map takes a tap.
        while (app.currentWindow() != "MainWin")
            app.back();
        app.tap("lesson2");
        EXPECT_EQ(app.currentWindow(), "QuestionSiriesWin");
        app.quit();

        EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
        return result;
    }

    ExercisePlayer player{app};
};

/// A series needs no more than two words to reach each of its writes; more would only repeat them.
constexpr int WordsLeft = 2;

std::vector<QuestionAnswer> rightAnswers(const std::vector<QString>& ids)
{
    std::vector<QuestionAnswer> answers;
    for (const QString& id : ids)
        answers.emplace_back(id, id, false, 0, 0);
    return answers;
}

const Series lessonStep{
    .name = "the step that completes a lesson",
    .seed =
        [] {
            MapProgress::begin(1, 5);
            const std::vector<QString> words = SeededProgress::wordsOf(1);
            SessionInfo session(1);
            for (const GameType type :
                 {GameTypeLearn, GameTypeSort, GameTypeSound, GameTypeKeyboard, GameTypeFullKeyboard})
                session.getGameInfo(type).addRightAnswers(words);
            session.getGameInfo(GameTypeVariants)
                .addRightAnswers(std::vector<QString>(words.begin(), words.end() - WordsLeft));
            ww().setLevelSession(session);
            lw().setLessonOpened(2);
        },
    .time = {2027, 3, 10, 12, 0},
    .begin =
        [](AppDriver& app) {
            tapPastNotice(app, "lesson1");
            tapPastNotice(app, "QuestionSiriesWin/step1");
        },
    .announcesResult = [](const QStringList& shown) { return shown.contains("ResultWin"); },
    .resultIsStored = [] { return lw().isLessonComplited(1); },
};

const Series review{
    .name = "a review",
    .seed =
        [] {
            MapProgress::complete(1);
            const std::vector<QString> words = SeededProgress::wordsOf(1);
            ww().setWordsRepeated(rightAnswers({words.begin(), words.end() - WordsLeft}));
            lw().setLessonOpened(2);
        },
    .time = {2027, 3, 11, 15, 0},
    .begin = [](AppDriver& app) { tapPastNotice(app, "lesson1"); },
    .announcesResult =
        [](const QStringList& shown) { return shown.contains("TextPopUp: " + localize("str_repeate_compleated")); },
    .resultIsStored = [] { return lw().isLessonRepeated(1); },
};

const Series exam{
    .name = "an exam",
    .seed =
        [] {
            for (const int lesson : {1, 2, 3, 4})
                MapProgress::master(lesson);
            std::vector<QuestionHistory> words = ww().getWordsForLesson(4);
            words.resize(WordsLeft);
            examWorker().createExamSession(5, words);
        },
    .time = {2027, 3, 10, 12, 0},
    .begin =
        [](AppDriver& app) {
            tapPastNotice(app, "exam5");
            tapPastNotice(app, "ChoiseExamTypePopup/beginerButton");
        },
    .announcesResult = [](const QStringList& shown) { return shown.contains("ExamResultWin"); },
    .resultIsStored = [] { return examWorker().getExamStars(5) >= 1; },
};

} // namespace

// A disk that fills up at any write of a lesson, a review or an exam, and stays full: the play goes on to its end, the
// learner is told in words that the result was not saved, and no result is announced that was not stored.
TEST_F(FullDiskJourney, EveryWriteOfASeriesMayFindTheDiskFull)
{
    for (const Series& series : {lessonStep, review, exam}) {
        SCOPED_TRACE(series.name);
        const QString folder = seeded(series);
        useCopyOf(folder);
        const Play healthy = play(series, 0);
        ASSERT_TRUE(healthy.announced && healthy.stored);
        ASSERT_FALSE(healthy.told);
        ASSERT_GT(healthy.writes, 0);

        for (int failing = 1; failing <= healthy.writes; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing << " of " << healthy.writes);
            useCopyOf(folder);
            try {
                const Play full = play(series, failing);
                EXPECT_EQ(full.told, full.failed);
                EXPECT_TRUE(!full.announced || full.stored);
                EXPECT_TRUE(full.failed || full.announced);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                app.quit();
                app.log.takeProblems();
            }
        }
    }
}
