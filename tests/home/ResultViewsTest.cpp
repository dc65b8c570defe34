/*
 * Puts known answers, skips and times into storage, opens the result views of lessons, exercises
 * and exams, and reads the drawn charts back as numbers. Lesson views are loaded by showLesson()
 * under the fixture's `host`, while the other windows are pushed and given their data directly.
 * Bars are measured from their nodes, so app time has to pass before they are read. A blue bar
 * stands for a skipped word and a red share for its errors.
 */
#include "home/results/ExamResultWin.h"
#include "home/results/ExamThreeStarsResultWin.h"
#include "home/results/ExerciseStatistic.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/SeededProgress.h"
#include "support/fakes/FakeAudioOutput.h"
#include "ui/WinManager.h"

using testing::ElementsAre;

namespace {

class ResultViewsTest : public AppTest {
protected:
    ResultViewsTest() { startAsReturningLearner(); }

    void showLesson(int lesson)
    {
        const Node views = Templates::instantiate("Pieces/LessonResultViews", WinManager::canvasGO());
        loadViews(host, views.componentsInChildren<BaseView>(), lesson);
        // The callers read bar heights and texts at once, so the time for the views to fill is
        // spent here.
        app.runFor(4);
    }

    /// The red share of each bar in percent, or -1 for a blue bar.
    std::vector<int> bars(const QString& view)
    {
        std::vector<int> shares;
        for (const Node& bar : app.find(view + "/graphHolder").children()) {
            const bool blue = Image(bar).color() == WinManager::blueColor;
            // A progress node half as high as its bar gives 50. Blue is tested first, so a skipped
            // word gives -1 whatever its height.
            shares.push_back(blue ? -1 : int(std::lround(100 * bar.find("progress").height() / bar.height())));
        }
        return shares;
    }

    static QString english(const QString& id) { return QuestionsConfig::instance().getQuestionById(id).question_en; }

    const int exam = 5;
    Owner host;
};

TEST_F(ResultViewsTest, ALessonShowsItsTimeHintsAndErrorsWithSkippedWordsLast)
{
    SeededProgress::learnLesson(1, 4);
    // The first word of the lesson is the skipped one, yet its -1 closes the list of bars below:
    // skipped words move behind those without errors.
    ww().setWordSkiped(SeededProgress::wordsOf(1)[0], true);
    lw().addLessonTime(1, 150);
    showLesson(1);
    EXPECT_EQ(app.text("timeValue"), "3");
    EXPECT_EQ(app.text("hintsValue"), "4");
    EXPECT_THAT(bars("wordErrors"), ElementsAre(50, 75, 100, 0, 0, 0, 0, 0, 0, -1));
    EXPECT_EQ(app.findAll("wordFiller").size(), 10u);
    EXPECT_TRUE(app.sees("tapToAdd"));
}

TEST_F(ResultViewsTest, AFlawlessLessonHasNoRedAndNoAverage)
{
    SeededProgress::learnLesson(1);
    showLesson(1);
    EXPECT_EQ(bars("wordErrors"), std::vector(10, 0));
    EXPECT_FALSE(app.sees("averageLine"));
}

TEST_F(ResultViewsTest, AnExerciseIsRankedByItsOwnFigures)
{
    const std::vector<QString> ids = SeededProgress::wordsOf(1);
    // Nine errors made in the sorting exercise must not count here. In the keyboard exercise
    // ids[6] leads with its single error, ids[1] follows as the first word without any, and the
    // skipped ids[0] comes last.
    ww().setQuestionAnswer(ids[2], true, GameType::GameTypeSort, 0, true, 9);
    ww().setQuestionAnswer(ids[6], true, GameType::GameTypeKeyboard, 0, true, 1);
    ww().setWordSkiped(ids[0], true);
    ExerciseStatistic::push()->setExercise(1, GameType::GameTypeKeyboard);
    app.settle();

    const std::vector<Node> rows = app.find("wordRow").parent().children();
    EXPECT_EQ(Label(rows[0].find("label")).text(), english(ids[6]));
    EXPECT_EQ(Label(rows[0].find("count")).text(), "1");
    EXPECT_NEAR(Image(rows[0].find("progress")).fill(), 2.0 / 3, 0.001);
    EXPECT_EQ(Label(rows[1].find("label")).text(), english(ids[1]));
    EXPECT_EQ(Label(rows[9].find("label")).text(), english(ids[0]));
    EXPECT_EQ(Image(rows[9].find("progress")).color(), WinManager::blueColor);
    app.tap("okButton");

    // With no words to list, the window must still open and show no row at all.
    constexpr int lessonWithoutWords = 900;
    ExerciseStatistic::push()->setExercise(lessonWithoutWords, GameType::GameTypeKeyboard);
    app.settle();
    EXPECT_FALSE(app.sees("wordRow"));
}

TEST_F(ResultViewsTest, AnExamShowsStarsErrorsAndTime)
{
    examWorker().createExamSession(exam, ww().getWordsForLesson(1));
    examWorker().setExamComplited(exam, 2);
    ExamResultWin::push()->setLevelNumber(exam, SeededProgress::examAnswers(7));
    app.runFor(4);

    std::vector<Color> stars;
    for (const Node& star : app.find("examStars/stars").children())
        stars.push_back(Image(star).color());
    EXPECT_THAT(stars, ElementsAre(WinManager::greenColor, WinManager::greenColor, Color::white()));
    // Two of seven is 28.57 percent, and the text shows 28: the fraction is dropped, not rounded.
    EXPECT_EQ(app.text("examErrors/result"), "2/7(28%)");
    EXPECT_THAT(bars("examErrors"), ElementsAre(100, 0, 0, 0, 100, 0, 0));
    EXPECT_EQ(app.text("examTime/result"), "0:35");
    // The 35 seconds above, spread over seven answers, make 5 a word.
    EXPECT_EQ(app.text("examTime/description"), localize("str_average_time_per_word", 5));
}

TEST_F(ResultViewsTest, TheHardestExamChartsSpeedAndCheersOnlyAPass)
{
    std::vector<QuestionAnswer> answers = SeededProgress::examAnswers(2);
    // Counts the letters of the English answer without its particle, so that the times below come
    // to an exact pace per letter: 1200 ms for the first answer and 1000 ms for the second.
    const auto letters = [](const QuestionAnswer& answer) {
        return int(Question::withoutParticle(english(answer.questionId)).size());
    };
    answers[0].spentTime = 1200 * letters(answers[0]);
    answers[1].spentTime = 1000 * letters(answers[1]);

    for (const bool passed : {false, true}) {
        // Sounds pile up in the fake output, so the list is emptied before each pass; otherwise
        // the count below would include earlier ones.
        app.device.audio->played.clear();
        ExamThreeStarsResultWin::push()->setLevelNumber(exam, answers, passed);
        app.runFor(3);
        EXPECT_EQ(app.device.audio->played.size(), passed ? 1u : 0u);
        EXPECT_EQ(app.text("text"), localize(passed ? "str_exam_complited_info" : "str_exam_not_complited_info"));

        const std::vector<Node> rows = app.find("examSpeed/graphHolder").children();
        ASSERT_EQ(rows.size(), 20u);
        EXPECT_NE(Image(rows[0].find("progress")).color(), WinManager::redColor);
        EXPECT_EQ(Image(rows[1].find("progress")).color(), WinManager::redColor);
        // The slower answer, 1.20 a letter, stands in the second row although it was given first.
        // The quicker one above it fills 1.0 / 1.2 of its row, as bars are scaled to the slowest
        // pace.
        EXPECT_EQ(Label(rows[1].find("speed")).text(), localize("str_word_input_spped", "1.20"));
        EXPECT_NEAR(rows[0].find("progress").width(), rows[0].width() / 1.2, 0.1);
        // Twenty rows exist even for two answers, and the unused ones keep an empty bar.
        EXPECT_EQ(rows[2].find("progress").width(), 0);
        app.tap("okButton");
    }
}

} // namespace
