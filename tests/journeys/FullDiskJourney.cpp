#include "app/base/ConfigManager.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/SetPlayerNamePopup.h"
#include "duels/rules/DuelRules.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "home/MainWin.h"
#include "home/popups/ChoiseLevelPopup.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/FailingWrites.h"
#include "support/MapProgress.h"
#include "support/SeededProgress.h"
#include "ui/UIManager.h"
#include "vocabulary/card/WordStatisticPopup.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>

#include <random>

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
    /// What the running app must hold before the play, such as a duel; none when empty.
    std::function<void(AppDriver&)> prepare = {};
    /// From the map to the series' first question.
    std::function<void(AppDriver&)> begin;
    /// The pop-up that says that the result is kept, and whether it is.
    std::function<bool(const QStringList& shown)> announcesResult;
    std::function<bool()> resultIsStored;
    /// A window that each play shows, whether or not the disk is full, such as the outcome of a duel that is kept
    /// apart from the progress; none when empty.
    QString alwaysShown = {};
};

/// What the learner saw of one play.
struct Play {
    int writes = 0;
    bool failed = false;
    bool told = false;
    /// The times that the notice stopped the play, which is once at most.
    int notices = 0;
    bool announced = false;
    bool stored = false;
    bool showedWhatItMust = true;
};

class FullDiskJourney : public AppTest {
protected:
    /// Copies the seeded folder, so that each play starts from the same files.
    void useCopyOf(const QString& folder)
    {
        app.switchDevice();
        // With the built-in server's folder, which knows the learner's account.
        const QDir from(folder);
        for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString target = app.options.dataFolder + '/' + from.relativeFilePath(file.next());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file.filePath(), target);
        }
    }

    QString seeded(const Series& series)
    {
        app.switchDevice();
        app.seedReturningLearner();
        app.seed(series.seed);
        if (series.prepare) {
            app.start();
            series.prepare(app);
            app.quit();
        }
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
        int dismissed = 0;
        for (int answers = 0; player.isPlaying(); ++answers) {
            // A rating battle asks ten words, and the notice may come between them.
            if (answers > 2 * 10)
                throw std::runtime_error("the series does not end");
            if (seesNotice(app)) {
                app.tap("TextPopUp/okButton");
                ++dismissed;
            } else
                player.answer();
        }
        app.settle();
        // What the result's windows bring up as they close counts as well.
        for (int windows = 0; app.currentWindow() != "MainWin"; ++windows) {
            if (windows > 10)
                throw std::runtime_error(("the windows do not close: " + shown.join(" / ")).toStdString());
            app.back();
            app.settle();
        }

        Play result{.writes = disk.count() - before, .failed = disk.hasFailed(), .told = shown.contains(notice)};
        result.notices = dismissed;
        result.announced = series.announcesResult(shown);
        result.showedWhatItMust = series.alwaysShown.isEmpty() || shown.contains(series.alwaysShown);
        disk.heal();
        result.stored = series.resultIsStored();
        // The app goes on: the map takes a tap.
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

/// A learner with a name and a face for duels, one win short of the first halo.
void seedDuellist()
{
    sw().setPlayerName("Лена");
    sw().setPlayerAvatar("avatar_cat");
    sw().addPvPVins(ConfigManager::getOreolVins(1) - 1);
    MapProgress::complete(1);
    lw().setLessonOpened(2);
}

void registerWithTheServer(AppDriver& app)
{
    app.runUntil([] { return sw().getServerId() > 0; });
}

std::vector<QuestionAnswer> movesAnswers(const DuelMove& move, std::mt19937& random, bool allRight)
{
    std::vector<QuestionAnswer> answers;
    for (int n = 0; n < move.questionCount; ++n) {
        const QString word = n < int(move.questions.size()) ? move.questions[n].questionId : formatText("w{0}", n);
        const bool right = allRight || random() % 3 != 0;
        answers.emplace_back(word, right ? word : QString("x"), false, int(2000 + random() % 5000), 0);
    }
    return answers;
}

/// The cell on which the learner's right answers end the duel with a win, if there is one now.
std::optional<std::pair<int, int>> winningCell(const ChallengesInfo& duel, std::mt19937& random)
{
    if (!duel.isMyTurn())
        return std::nullopt;
    for (int i = 0; i < ChallengesInfo::rows; ++i) {
        for (int j = 0; j < ChallengesInfo::columns; ++j) {
            const DuelMove move = DuelRules::moveOn(duel, i, j);
            if (move.questionCount == 0)
                continue;
            ChallengesInfo played = duel;
            DuelRules::applySeries(played, i, j, movesAnswers(move, random, true));
            if (!played.isCurrent() && played.isWin())
                return std::pair{i, j};
        }
    }
    return std::nullopt;
}

/// The bot's duel that the play ends, and the cell of the learner's winning move.
struct LastMove {
    QString duelId;
    int serverId = 0;
    int i = 0;
    int j = 0;
} lastMove;

/// Plays a duel with the bot by seeded random moves of both sides, until one move of the learner wins it.
void botDuelOneMoveFromItsEnd(AppDriver& app)
{
    registerWithTheServer(app);
    std::mt19937 random(7);
    for (int attempt = 0; attempt < 20; ++attempt) {
        PVPController::instance().CreateChallenge(*Bot::getBot(), false);
        const ChallengePtr duel = PVPController::instance().getAllChallenges().back();
        duel->stateType = StateType::TurnPlayer1Atack;
        for (int moves = 0; moves < 100 && duel->isCurrent(); ++moves) {
            if (const auto cell = winningCell(*duel, random)) {
                lastMove = {duel->id, duel->serverId, cell->first, cell->second};
                Bot::Instance()->saveChallenges();
                return;
            }
            std::vector<std::pair<int, int>> cells;
            for (int i = 0; i < ChallengesInfo::rows; ++i) {
                for (int j = 0; j < ChallengesInfo::columns; ++j) {
                    if (DuelRules::moveOn(*duel, i, j).questionCount > 0)
                        cells.emplace_back(i, j);
                }
            }
            const auto [i, j] = cells.at(random() % cells.size());
            DuelRules::applySeries(*duel, i, j, movesAnswers(DuelRules::moveOn(*duel, i, j), random, false));
        }
        PVPController::instance().RemoveChallenge(duel->serverId);
    }
    throw std::runtime_error("no duel came within one move of a win");
}

/// The halo that a win earns is the only result of a duel that the progress keeps; the duel itself, kept apart, shows
/// its outcome however full the disk is.
bool announcesHalo(const QStringList& shown)
{
    return shown.contains("getOreol");
}

bool haloIsStored()
{
    return sw().getOreolId() >= 1;
}

const Series botDuel{
    .name = "the move that wins a duel with the bot",
    .seed = seedDuellist,
    .time = {2027, 3, 10, 12, 0},
    .prepare = botDuelOneMoveFromItsEnd,
    .begin =
        [](AppDriver& app) {
            registerWithTheServer(app);
            tapPastNotice(app, "duelsButton");
            app.waitFor("pvpChallengeWin");
            PvpWin::open(lastMove.serverId);
            app.settle();
            tapPastNotice(app, formatText("pvpWin/cell{0}{1}", lastMove.i, lastMove.j));
            if (app.currentWindow() == "TwoBtnPopUp")
                app.tap("TwoBtnPopUp/okButton");
        },
    .announcesResult = announcesHalo,
    .resultIsStored = haloIsStored,
    .alwaysShown = "PvpResult",
};

const Series ratingBattle{
    .name = "a rating battle against a record of no right answers",
    .seed = seedDuellist,
    .time = {2027, 3, 10, 12, 0},
    .prepare = registerWithTheServer,
    .begin =
        [](AppDriver& app) {
            registerWithTheServer(app);
            UserInfo opponent;
            opponent.serverId = 4242;
            opponent.playerName = "Марина";
            opponent.userAvatar = "avatar_fox";
            opponent.raitingPvpType = GameTypeVariants;
            PVPController::instance().CreateOfflinePvp(opponent);
            app.settle();
        },
    .announcesResult = announcesHalo,
    .resultIsStored = haloIsStored,
    .alwaysShown = "PvpResult",
};

} // namespace

// A disk that fills up at any write of a lesson, a review, an exam, a duel's last move or a rating battle, and stays
// full: the play goes on to its end, the learner is told in words that the result was not saved, and no result is
// announced that was not stored.
TEST_F(FullDiskJourney, EveryWriteOfASeriesMayFindTheDiskFull)
{
    for (const Series& series : {lessonStep, review, exam, botDuel, ratingBattle}) {
        SCOPED_TRACE(series.name);
        const QString folder = seeded(series);
        useCopyOf(folder);
        const Play healthy = play(series, 0);
        ASSERT_TRUE(healthy.announced && healthy.stored);
        ASSERT_FALSE(healthy.told);
        ASSERT_TRUE(healthy.showedWhatItMust);
        ASSERT_GT(healthy.writes, 0);

        for (int failing = 1; failing <= healthy.writes; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing << " of " << healthy.writes);
            useCopyOf(folder);
            try {
                const Play full = play(series, failing);
                EXPECT_EQ(full.told, full.failed);
                EXPECT_LE(full.notices, 1);
                EXPECT_TRUE(!full.announced || full.stored);
                EXPECT_TRUE(full.failed || full.announced);
                EXPECT_TRUE(full.showedWhatItMust);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                app.quit();
                app.log.takeProblems();
            }
        }
    }
}

// A new player's id on the server that finds no room is not used: the learner is told, stays on the map, and the next
// tap with room asks for an id again and opens the duels.
TEST_F(FullDiskJourney, AServerIdThatFindsNoRoomIsNotUsed)
{
    app.seedReturningLearner();
    app.seed([] {
        seedDuellist();
        sw().setChessTapFirstTime(true);
    });
    FailingWrites disk(app.options.dataFolder + "/questionsDB.db3");
    app.start();
    registerWithTheServer(app);
    // As after a start at which the id found no room.
    sw().setServerUserId(0);

    disk.failFrom(disk.count() + 1);
    app.tap("duelsButton");
    app.runUntil([this] { return seesNotice(app); });
    app.tap("TextPopUp/okButton");
    app.settle();
    EXPECT_EQ(app.currentWindow(), "MainWin");
    EXPECT_EQ(sw().getServerId(), 0);

    disk.heal();
    app.tap("duelsButton");
    app.waitFor("pvpChallengeWin");
    EXPECT_GT(sw().getServerId(), 0);
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

/// A tap that stores something: what it opens, the tap itself, and whether what it stores is there.
struct StoringTap {
    const char* name;
    std::function<void(AppDriver&)> open;
    QString tap;
    std::function<bool()> isStored;
    /// What shows that it was stored, which must not show when it was not; none when empty.
    QString announcement = {};
    /// How long what the tap begins takes to end, such as a spinner; none when 0.
    double lasts = 0;
    /// The progress before, beside a returning learner's; none when empty.
    std::function<void()> seed = {};
};

QString wordOfTheFirstLesson()
{
    return QuestionsConfig::instance().getQuestionByLesson(1).at(1).questionId;
}

UserInfo marina()
{
    UserInfo player;
    player.serverId = 4242;
    player.playerName = "Марина";
    player.userAvatar = "avatar_fox";
    return player;
}

// On a full disk, a tap that stores something shows nothing of it as stored, tells the learner, lets the app go on, and
// stores it at the same tap once the disk has room again. Every way into the word lists goes through the card's store.
TEST_F(FullDiskJourney, ATapThatFindsNoRoomIsNotShownAsStored)
{
    std::vector<StoringTap> taps{
        {
            .name = "a word added to a list from its card",
            .open =
                [](AppDriver& app) {
                    WordStatisticPopup::push()->setWord(wordOfTheFirstLesson(), WordStatPlace::Statistic);
                    app.settle();
                },
            .tap = "addToSpecLessonBtn",
            .isStored = [] { return specLessonWorker().getAllSpecWordsCount() == 1; },
            .announcement = "TopInfoPopup",
        },
        {
            .name = "a player made a favourite",
            .open =
                [](AppDriver& app) {
                    AddFavoritePopup::push()->setUserInfo(marina());
                    app.settle();
                },
            .tap = "addButton",
            .isStored = [] { return favoritesWorker().isAllreadyInFavorites(marina().serverId); },
        },
        {
            .name = "a name typed for duels",
            .open =
                [](AppDriver& app) {
                    SetPlayerNamePopup::push([] {});
                    app.settle();
                    app.type("nameInput", "Ника");
                },
            .tap = "SetPlayerNamePopup/okButton",
            .isStored = [] { return sw().getPlayerName() == "Ника"; },
        },
    };
    const auto openProfile = [](AppDriver& app) {
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
    };
    // Each switch of the profile shows what is stored, so a switch that finds no room stays on.
    const std::vector<std::pair<QString, std::function<bool()>>> switches{
        {"soundSwitch", [] { return sw().getSoundOn(); }},
        {"notifySwitch", [] { return sw().getNotifyOn(); }},
        {"notifyWordsSwitch", [] { return sw().getNotifyWordsOn(); }},
    };
    for (const auto& [control, isOn] : switches) {
        taps.push_back({
            .name = "a switch of the profile turned off",
            .open = openProfile,
            .tap = control,
            .isStored = [isOn] { return !isOn(); },
            .announcement = control + "/off",
        });
    }
    taps.push_back({
        .name = "a face chosen in the profile",
        .open =
            [openProfile](AppDriver& app) {
                openProfile(app);
                app.tap("avatarButton");
                app.tap("avatars/avatar_panda");
            },
        .tap = "AvatarChoiseWin/okButton",
        .isStored = [] { return sw().getPlayerAvatar() == "avatar_panda"; },
    });
    taps.push_back({
        .name = "a course chosen",
        .open =
            [](AppDriver& app) {
                ChoiseLevelPopup::push();
                app.settle();
            },
        .tap = "intermidButton",
        .isStored = [] { return sw().getCourseNumber() == 2 && lw().isLessonOpened(51); },
        .announcement = "lesson51",
    });
    taps.push_back({
        .name = "the statistics visited from the map",
        .open = [](AppDriver&) {},
        .tap = "statsButton",
        .isStored = [] { return sw().getLastStatWatchTime() == Clock::utcNow().date(); },
    });
    taps.push_back({
        .name = "the other kind of map chosen",
        .open = [](AppDriver&) {},
        .tap = "changeMapButton",
        .isStored = [] { return sw().getMapType() == MainWin::SMALL_MAP_TYPE; },
        .announcement = "smallMap/lesson1",
        .lasts = 1,
    });
    taps.push_back({
        .name = "an exam opened on the map",
        .open = [](AppDriver&) {},
        .tap = "exam5",
        .isStored = [] { return examWorker().isExamSessionExists(5); },
        .seed =
            [] {
                for (const int lesson : {1, 2, 3, 4})
                    MapProgress::complete(lesson);
            },
    });
    for (const StoringTap& test : taps) {
        SCOPED_TRACE(test.name);
        app.switchDevice();
        app.seedReturningLearner();
        if (test.seed)
            app.seed(test.seed);
        FailingWrites disk(app.options.dataFolder + "/questionsDB.db3");
        app.start();

        disk.failFrom(disk.count() + 1);
        test.open(app);
        app.tap(test.tap);
        app.settle();
        app.runFor(test.lasts);
        EXPECT_TRUE(test.announcement.isEmpty() || !app.sees(test.announcement));
        EXPECT_TRUE(seesNotice(app));
        EXPECT_FALSE(test.isStored());
        while (app.currentWindow() != "MainWin")
            app.back();

        disk.heal();
        test.open(app);
        app.tap(test.tap);
        app.settle();
        app.runFor(test.lasts);
        EXPECT_TRUE(test.announcement.isEmpty() || app.sees(test.announcement));
        EXPECT_TRUE(test.isStored());
        app.quit();
        EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
    }
}
