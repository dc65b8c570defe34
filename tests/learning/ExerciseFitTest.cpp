#include "learning/exercises/LearnWordWindow.h"
#include "learning/exercises/QuizWin.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"
#include "ui/WinManager.h"

using testing::IsEmpty;
using enum GameType;

namespace {

/// The words that are hardest to lay out, on the narrowest and the longest screens.
class ExerciseFit : public AppTest, public testing::WithParamInterface<QSize> {
protected:
    ExerciseFit()
    {
        app.screen = GetParam();
        startAsReturningLearner();
        words = {SeriesStarter::longestCourseWord(".*"), SeriesStarter::longestCourseWord("[a-z]+ [a-z]+"),
                 SeriesStarter::longestCourseWord("[a-z]+-[a-z-]+")};
    }

    /// Nothing is cut short, and every slot of the answer row is on the screen.
    void expectEverythingInView(const QString& what)
    {
        EXPECT_THAT(app.simulator().elidedTexts(), IsEmpty()) << qPrintable(what);
        for (const Node& slot : app.findAll("characterPlace"))
            EXPECT_TRUE(app.simulator().isInView(slot)) << qPrintable(what + ": " + Label(slot.find("text")).text());
        for (const Node& key : app.findAll("characterBtn"))
            EXPECT_TRUE(app.canTap(key)) << qPrintable(what);
    }

    void play(const SeriesStarter::Engine& engine, const QString& what)
    {
        for (const Question& word : words) {
            EXPECT_EQ(player.word().questionId, word.questionId);
            expectEverythingInView(what + " " + word.question_en);
            player.answer();
        }
        expectAllRight(engine, what);
    }

    /// A series of no kind leaves its window open at the end.
    void expectAllRight(const SeriesStarter::Engine& engine, const QString& what)
    {
        EXPECT_EQ(engine->answers.size(), words.size()) << qPrintable(what);
        EXPECT_EQ(engine->incorrectAnswers, 0) << qPrintable(what);
        WinManager::instance().PullWin(engine->currentQuestionWin, true);
        WinManager::instance().PullWin(engine->currentLearnWin, true);
        app.settle();
    }

    std::vector<Question> words;
    ExercisePlayer player{app};
};

} // namespace

TEST_P(ExerciseFit, LongAndSpacedAndHyphenatedWordsFitAndCanBeFinished)
{
    for (const GameType type : {GameTypeLearn, GameTypeVariants, GameTypeVariantsReverse, GameTypeSound,
                                GameTypeKeyboard, GameTypeFullKeyboard}) {
        play(SeriesStarter::ask(words, type), toText(type));
    }

    // The pairs close by themselves once all are matched, which needs a series that ends.
    const auto pairs = SeriesStarter::ask(words, GameTypeSort, SeriesStarter::Kind::Lesson);
    expectEverythingInView("pairs");
    player.finishSeries();
    EXPECT_EQ(pairs->answers.size(), words.size());
    EXPECT_EQ(pairs->incorrectAnswers, 0);
    while (app.currentWindow() != "MainWin")
        app.back();

    play(SeriesStarter::speech(words), "speech");
}

INSTANTIATE_TEST_SUITE_P(Screens, ExerciseFit, testing::Values(AppDriver::phone, AppDriver::longPhone));
