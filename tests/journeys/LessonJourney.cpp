/*
 * Plays lessons, a repetition and exams through the running app and checks the windows shown, the
 * stored progress and the events sent. Each test seeds the progress before it starts the app,
 * because the windows and taps that follow depend on it. The fixture's `player` answers whatever
 * exercise is open, while the tests themselves tap through the map and the lesson screen. Results
 * are read back through the storage workers, so a test sees both what the learner saw and what was
 * kept.
 */
#include "app/base/Session.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/MapProgress.h"
#include "support/SeededProgress.h"
#include "ui/WinManager.h"

using testing::ElementsAre;
using testing::SizeIs;
using enum GameType;
using Answer = ExercisePlayer::Answer;

namespace {

class LessonJourney : public AppTest {
protected:
    /// Taps a step of the lesson screen, plays it with those answers wrong, and answers how long it took.
    double playStep(const QString& step, const std::set<int>& wrongAnswers = {})
    {
        // Read before the tap, so the measured span also covers the opening of the step and
        // whatever runs until the series has finished. The result is therefore an upper bound for
        // the time that the lesson stores.
        const double begin = Session::instance().gameTime;
        app.tap("QuestionSiriesWin/" + step);
        player.finishSeries(wrongAnswers);
        return Session::instance().gameTime - begin;
    }

    // The word must exist in the storage, since the result of the lookup is dereferenced
    // unchecked.
    int points(const QString& questionId, GameType type) const
    {
        return ww().getWordForIds(questionId)->pointsFor(type);
    }

    /// Closes the pop-ups on top, one by one, and names them.
    QStringList closePopups(const QString& until)
    {
        // The names run from the topmost window down, and a window that opens while another closes
        // is listed too. `until` must be reachable by going back, as nothing else ends the loop.
        QStringList seen;
        while (app.currentWindow() != until) {
            seen << app.currentWindow();
            app.back();
        }
        return seen;
    }

    // Keeps working on the base class's `app`, which is constructed before this member.
    ExercisePlayer player{app};
};

} // namespace

TEST_F(LessonJourney, NewLearnerIsLedIntoLessonOneAndCompletesItsSixSteps)
{
    app.seedReturningLearner();
    app.seed([] {
        tw().setStep(TutorialSiries::Start, 0);
        tw().setStep(TutorialSiries::RaitMe, 0);
        sw().setSessionNumber(3);
    });
    app.start();

    // The step is seeded as 0 but already 1 once the app has started; each tap then moves it on by
    // one, 1 to 2 and 2 to 3. Step 3 is left by tapping the lesson itself, not `tapBtn`.
    for (const int state : {1, 2}) {
        EXPECT_EQ(tw().getStep(TutorialSiries::Start), state);
        app.tap("tapBtn");
        app.runFor(0.8);
    }
    EXPECT_EQ(tw().getStep(TutorialSiries::Start), 3);
    // Compares by distance, so that a small offset between the highlight and the lesson's button
    // is tolerated.
    EXPECT_LT((app.find("winForBtn").worldPosition() - app.find("lesson1").worldPosition()).length(), 1);
    app.tap("lesson1");
    app.runFor(0.7);
    EXPECT_EQ(tw().getStep(TutorialSiries::Start), 4);
    app.tap("tapBtn");
    app.runFor(0.8);
    EXPECT_TRUE(TutorialController::isComplited(TutorialSiries::Start));

    // The learning card adds no time to the lesson.
    playStep("step0");
    EXPECT_EQ(app.currentWindow(), "QuestionSiriesWin");

    // The third word is missed, and the step is played again for it alone.
    double spent = playStep("step1", {3});
    EXPECT_EQ(app.currentWindow(), "ExerciseStatistic");
    EXPECT_THAT(app.sentEvents("First_lesson_start"), ElementsAre("lesson_number=int:1"));
    EXPECT_THAT(app.sentEvents("First_lesson_finish"), ElementsAre("lesson_number=int:1"));
    app.back();
    const SessionInfo afterMiss = ww().getLevelSession(1);
    // Ten words less the missed one. The second run of the step has only that word left, and its
    // time is added to `spent` as well.
    EXPECT_EQ(afterMiss.getGameInfo(GameTypeVariants).getRightAnswersCount(), 9);
    spent += playStep("step1");
    app.back();

    spent += playStep("step2");
    app.back();
    spent += playStep("step3");
    app.back();

    // A hint on the first word of the keyboard step costs it a point there.
    const double keyboardBegin = Session::instance().gameTime;
    // `playStep` can't be used here, because the hint has to be taken between the tap and the rest
    // of the series. The time is measured over the same span by hand.
    app.tap("QuestionSiriesWin/step4");
    const Question hinted = player.word();
    player.takeHint();
    player.finishSeries();
    spent += Session::instance().gameTime - keyboardBegin;
    app.back();

    spent += playStep("step5");
    EXPECT_THAT(closePopups("QuestionSiriesWin"), ElementsAre("ResultWin"));

    const LessonProgres lesson = *lw().getLessonInfo(1);
    EXPECT_TRUE(lw().isLessonComplited(1));
    EXPECT_EQ(lesson.starsCount, 6);
    // Each step's time runs from its tap to its end, before the result slides in.
    EXPECT_LE(lw().getLessonTime(1), spent);
    // The measured spans are a little longer than what is stored, so the two may differ by less
    // than four seconds over all steps: with 60 spent, the lesson must hold more than 56 and at
    // most 60.
    EXPECT_GT(lw().getLessonTime(1), spent - 4);
    EXPECT_EQ(points(hinted.questionId, GameTypeKeyboard), 2);
    int variantErrors = 0;
    int keyboardHints = 0;
    for (const QString& id : SeededProgress::wordsOf(1)) {
        // Holds for the missed word too: its repeated answer brings it to full points, and the
        // miss remains only in the error count, which sums to 1 below.
        EXPECT_EQ(points(id, GameTypeVariants), 3) << qPrintable(id);
        EXPECT_EQ(points(id, GameTypeSort), 3) << qPrintable(id);
        variantErrors += ww().getWordForIds(id)->errorsFor(GameTypeVariants);
        keyboardHints += ww().getWordForIds(id)->hintsFor(GameTypeKeyboard);
    }
    EXPECT_EQ(variantErrors, 1);
    EXPECT_EQ(keyboardHints, 1);
    // Still one each after all the later steps, so replaying or continuing the lesson doesn't send
    // them again.
    EXPECT_THAT(app.sentEvents("First_lesson_start"), SizeIs(1));
    EXPECT_THAT(app.events("First_lesson_finish"), SizeIs(1));

    app.tap("QuestionSiriesWin/backButton");
    EXPECT_EQ(app.currentWindow(), "RepeateActive");
    app.back();
    EXPECT_TRUE(app.seesText(localize("str_do_you_like_app")));
}

TEST_F(LessonJourney, LastStepOfARankLessonShowsRankLevelAndResultWithTheResultOnTop)
{
    app.seedReturningLearner();
    app.seed([] {
        MapProgress::complete(1);
        MapProgress::complete(2);
        MapProgress::begin(3, 5);
        // Starts below the level that the play must reach, which is checked as 2 at the end.
        sw().setLevel(1);
        // Every step but the last is done.
        SessionInfo session = ww().getLevelSession(3);
        std::vector<QuestionAnswer> right;
        for (const QString& id : SeededProgress::wordsOf(3))
            right.emplace_back(id, id, false, 1000, 0, false);
        // Stops one short of `StepCount`, so the last slot stays without answers and its step
        // alone completes the lesson.
        for (int slot = 0; slot < SessionInfo::StepCount - 1; ++slot)
            session.getGameInfo(slot).addAnswers(right);
        // The answers were added to a local session, which has to be handed back to be stored.
        ww().setLevelSession(session);
    });
    app.start();
    while (app.currentWindow() != "MainWin")
        app.back();
    app.tap("lesson3");
    playStep("step5");
    // Closing the result asks a learner without an account to log in.
    EXPECT_THAT(closePopups("QuestionSiriesWin"), ElementsAre("ResultWin", "RegisterPopup", "LevelUp", "getRank"));
    EXPECT_EQ(sw().getRankId(), "rank_1");
    EXPECT_EQ(sw().getLevel(), 2);

    // Played again, the step only closes.
    playStep("step5");
    // No window lies on top this time, so the result, level and rank are shown for the first
    // completion only.
    EXPECT_EQ(app.currentWindow(), "QuestionSiriesWin");
}

TEST_F(LessonJourney, RepetitionFallsDueNextAfternoonFailsOnOneMistakeThenPasses)
{
    app.seedReturningLearner();
    app.seed([] { MapProgress::complete(1); });
    // One minute before and the exact minute at which the repetition falls due, which pins the
    // boundary as inclusive.
    app.restartAt({2027, 3, 11, 14, 59});
    EXPECT_FALSE(lw().isRepeate(1));
    app.restartAt({2027, 3, 11, 15, 0});
    EXPECT_TRUE(lw().isRepeate(1));
    while (app.currentWindow() != "MainWin")
        app.back();

    app.tap("lesson1");
    player.finishSeries({4});
    EXPECT_EQ(app.currentWindow(), "failPopup");
    EXPECT_EQ(app.events("repeate_end").back()["end_status"], "not_complited");
    // A failed repetition stays due, so the same tap on the lesson starts it again.
    EXPECT_TRUE(lw().isRepeate(1));
    app.back();

    app.tap("lesson1");
    player.finishSeries();
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_repeate_compleated"));
    EXPECT_EQ(app.events("repeate_end").back()["end_status"], "complited");
    EXPECT_TRUE(lw().isLessonRepeated(1));
    // The strings include the value's type: the start event carries the number as a QString and
    // the end event as an int. A change of either type fails here.
    EXPECT_THAT(app.sentEvents("repeate_start"), ElementsAre("level_number=QString:1", "level_number=QString:1"));
    EXPECT_THAT(app.sentEvents("repeate_end"), ElementsAre("level_number=int:1, end_status=QString:not_complited",
                                                           "level_number=int:1, end_status=QString:complited"));
}

TEST_F(LessonJourney, StepLeftHalfWayResumesAfterARestart)
{
    startAsReturningLearner();
    app.tap("lesson1");
    app.tap("QuestionSiriesWin/step1");
    const Question first = player.word();
    player.answer();
    player.answer();
    player.leave();
    EXPECT_EQ(app.currentWindow(), "QuestionSiriesWin");

    app.restart();
    while (app.currentWindow() != "MainWin")
        app.back();
    app.tap("lesson1");
    EXPECT_EQ(ww().getLevelSession(1).getGameInfo(GameTypeVariants).getRightAnswersCount(), 2);
    app.tap("QuestionSiriesWin/step1");
    // The first word was already answered right, so the resumed step must open with another. The
    // two kept answers and the eight still to come make the ten expected below.
    EXPECT_NE(player.word().questionId, first.questionId);
    player.finishSeries();
    EXPECT_EQ(ww().getLevelSession(1).getGameInfo(GameTypeVariants).getRightAnswersCount(), 10);
}

TEST_F(LessonJourney, ExamIsPlayedAtEachDifficultyAndTheTopOneTimesEveryWord)
{
    app.seedReturningLearner();
    app.seed([] {
        for (const int lesson : {1, 2, 3, 4})
            MapProgress::master(lesson);
        MapProgress::openExam(5, 0);
    });
    app.start();
    // Goes back to the map first, since the previous exam leaves its result window open.
    const auto startExam = [&](const char* difficulty) {
        while (app.currentWindow() != "MainWin")
            app.back();
        app.tap("exam5");
        app.tap(QString("ChoiseExamTypePopup/") + difficulty);
    };

    startExam("beginerButton");
    player.finishSeries();
    EXPECT_EQ(app.currentWindow(), "ExamResultWin");

    startExam("intermidButton");
    player.finishSeries({2});
    EXPECT_EQ(app.currentWindow(), "failPopup");
    EXPECT_EQ(app.events("Exam_end").back()["end_status"], "not_complited");

    // Right letters, but more than a second for each of them.
    startExam("advancedButton");
    const Question slow = player.word();
    // Waits one second per letter and one more, so a five-letter word takes at least six seconds.
    // All answers are right, so only the time can spoil the exam.
    app.runFor(double(slow.questionWhithoutPrefix().size()) + 1);
    player.finishSeries();
    EXPECT_EQ(app.currentWindow(), "ExamThreeStarsResultWin");
    EXPECT_EQ(app.events("Exam_end").back()["difficalty"], 3);
    EXPECT_EQ(app.events("Exam_end").back()["end_status"], "not_complited");
    EXPECT_THAT(app.events("Exam_end"), SizeIs(3));
    EXPECT_THAT(app.sentEvents("Exam_clicked"),
                ElementsAre("exam_status=int:0, examNumber=int:5", "exam_status=int:1, examNumber=int:5",
                            "exam_status=int:1, examNumber=int:5"));
    EXPECT_THAT(app.sentEvents("Exam_start"),
                ElementsAre("exam_status=int:0, examNumber=int:5", "exam_status=int:1, examNumber=int:5",
                            "exam_status=int:1, examNumber=int:5"));
    // The status is the one from before the result: the first exam is passed but still reports 0.
    // The second starts from 1, and as it fails, the third reports 1 again.
    EXPECT_THAT(app.sentEvents("Exam_end"),
                ElementsAre("exam_status=int:0, examNumber=int:5, difficalty=int:1, end_status=QString:complited",
                            "exam_status=int:1, examNumber=int:5, difficalty=int:2, end_status=QString:not_complited",
                            "exam_status=int:1, examNumber=int:5, difficalty=int:3, end_status=QString:not_complited"));
}
