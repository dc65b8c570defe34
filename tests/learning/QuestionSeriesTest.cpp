/*
 * Exercises a question series from its start to its end: hints, timing, answers, result popups and
 * the windows it opens. Some tests fill a QuestionSireesManager by hand and call it directly,
 * others start one through SeriesStarter or the screens and then act as the learner through the
 * player and the app driver. Either way the outcome is read from the engine's answers and
 * counters, from the window stack or from the stored word state. Animations and window changes
 * need simulated time, so checks on them come after settle, runFor or waitFor.
 */
#include "learning/exercises/QuizWin.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "storage/records/QuestionFullInfo.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeTTSManager.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameType;
using Kind = QuestionSireesManager::QuestionSiriesType;
using Answer = ExercisePlayer::Answer;

namespace {

// Starts each test as a returning learner, and ties the player to the app that the base class has
// already built.
class QuestionSeries : public AppTest {
protected:
    QuestionSeries() { startAsReturningLearner(); }

    // Looks the words up in the course and keeps the given order, which tests rely on when they
    // index the list to know which question is showing.
    static std::vector<Question> words(std::initializer_list<const char*> english)
    {
        std::vector<Question> found;
        for (const char* word : english)
            found.push_back(SeriesStarter::courseWord(word));
        return found;
    }

    ExercisePlayer player{app};
};

} // namespace

TEST_F(QuestionSeries, HintsDependOnTheKindAndTheExercise)
{
    // One combination of series kind, exercise and exam difficulty, with the hints a question
    // should then start with.
    struct Case {
        Kind kind;
        GameType type;
        int difficulty;
        int hints;
    };
    const Case cases[] = {
        {Kind::Lesson, GameTypeVariants, 1, 1},       {Kind::Lesson, GameTypeKeyboard, 1, 3},
        {Kind::Lesson, GameTypeSort, 1, 0},           {Kind::Repeate, GameTypeFullKeyboard, 1, 1},
        {Kind::Exam, GameTypeFullKeyboard, 1, 1},     {Kind::Exam, GameTypeFullKeyboard, 2, 0},
        {Kind::ChangeCourse, GameTypeKeyboard, 1, 0}, {Kind::None, GameTypeKeyboard, 1, 0},
    };
    for (const Case& c : cases) {
        const auto engine = QuestionSireesManager::create();
        engine->sessionInfo = std::make_shared<SessionInfo>(1);
        engine->questions = words({"cat", "dog"});
        engine->gameType = c.type;
        engine->questionSiriesType = c.kind;
        engine->examDifficalty = c.difficulty;
        // A count that no case expects, so that even an expected 0 proves NextQuestion has set it
        // anew.
        engine->setHintCount(7);
        engine->NextQuestion();
        EXPECT_EQ(engine->hintCount(), c.hints) << int(c.kind) << ' ' << int(c.type);
        // The engine lives for one pass of the loop, so its window is closed and settled before
        // the next case opens another.
        engine->currentQuestionWin->close();
        app.settle();
    }
}

TEST_F(QuestionSeries, TopExamDifficultyAllowsOneSecondALetter)
{
    const Question word = SeriesStarter::courseWord("apple");
    for (const int difficulty : {2, 3}) {
        const auto engine = QuestionSireesManager::create();
        engine->questionSiriesType = Kind::Exam;
        engine->examDifficalty = difficulty;
        engine->gameType = GameTypeFullKeyboard;
        // The answer is passed as right but took 5.5 seconds for the five letters of "apple":
        // difficulty 3 turns it into a wrong one, while difficulty 2 accepts it.
        engine->setAnswer(word.questionId, 5.5, 0, true, 0);
        engine->setAnswer(word.questionId, 2.3456, 0, true, 0);
        EXPECT_EQ(engine->answers[0].isRight(), difficulty == 2);
        EXPECT_TRUE(engine->answers[1].isRight());
        // Seconds are stored as whole milliseconds, cut and not rounded: 2.3456 s is 2345.6 ms and
        // becomes 2345.
        EXPECT_EQ(engine->answers[1].spentTime, 2345);
        EXPECT_EQ(engine->incorrectAnswers, difficulty == 3 ? 1 : 0);
    }
}

TEST_F(QuestionSeries, AnExamAnswerIsTimedFromWhenItsQuestionCanBeAnswered)
{
    const auto engine = QuestionSireesManager::create();
    engine->StartExam(5, 3);
    // Three wrong letters with a frame between each two: the frame that ends the window's appearing is not counted.
    player.answer(Answer::Wrong);
    ASSERT_FALSE(engine->answers.empty());
    // Three letters have two frames between them, so a third frame in the result would mean that
    // the time of opening was counted.
    EXPECT_EQ(engine->answers[0].spentTime, int(2 * AppDriver::frame * 1000));
}

TEST_F(QuestionSeries, EmptySeriesClosesNothingAndPassesNoExam)
{
    // The map and the popup above it are remembered, because an empty exam that closed a window as
    // if it had opened one would take one of these.
    const Ref<Window> map = WinManager::instance().getCurrentWindow();
    TextPopUp::push("kept", "kept");
    app.settle();
    const Ref<Window> popup = WinManager::instance().getCurrentWindow();

    // Every word of the exam's lessons is known, so it draws none.
    for (const int lesson : {1, 2, 3, 4}) {
        for (const QString& id : ww().getNotSkipedWords(lesson))
            ww().setWordSkiped(id, true);
    }
    QuestionSireesManager::create()->StartExam(5, 3);
    app.settle();

    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_exam_no_words"));
    // Closes the notice about missing words; the earlier popup must be on top again, with the map
    // still below it.
    app.back();
    EXPECT_EQ(WinManager::instance().getCurrentWindow(), popup);
    EXPECT_FALSE(map->isPulled());
    // A series without questions has no wrong answers either, so it must not pass as a faultless
    // exam or report an end.
    EXPECT_FALSE(examWorker().isExamComplited(5));
    EXPECT_THAT(app.events("Exam_end"), IsEmpty());
}

TEST_F(QuestionSeries, EndingClosesItsOwnWindowsWhateverLiesOnTop)
{
    app.tap("lesson1");
    const Ref<Window> lessonScreen = WinManager::instance().getCurrentWindow();
    app.tap("QuestionSiriesWin/step5");
    const Ref<QuizWin> exercise = WinManager::instance().findWindowInStack<QuizWin>();
    // The engine is reached through this window further down, so the test cannot go on without it.
    ASSERT_TRUE(exercise);
    TextPopUp::push("on top", "on top");
    app.settle();
    const Ref<Window> popup = WinManager::instance().getCurrentWindow();

    // The popup is on top at this point, so closing whatever window is current would hit the popup
    // and leave the exercise open.
    exercise->qsm->stopGame();
    app.settle();
    // Either outcome counts as closed: the reference no longer holds a window, or the window is
    // marked as pulled.
    EXPECT_TRUE(!exercise || exercise->isPulled());
    EXPECT_FALSE(popup->isPulled());
    EXPECT_FALSE(lessonScreen->isPulled());
}

TEST_F(QuestionSeries, ResultPopupAdvancesOnceHoweverOftenItIsTapped)
{
    // With three words, a surplus advance lands on another question and shows in the question
    // number, where a shorter series might just end.
    const auto engine = SeriesStarter::ask(words({"cat", "dog", "bird"}), GameTypeVariants);
    player.answerAndStay(Answer::Right);
    const Node ok = app.find("AnswerResultPopup/okButton");
    // Both taps and the back press come before settle, so the later ones arrive while the first is
    // still taking effect. Together they may move the series on by one question.
    app.tapAt(ok.worldPosition());
    app.tapAt(ok.worldPosition());
    app.back();
    app.settle();
    EXPECT_EQ(engine->questionNumber(), 2);
}

TEST_F(QuestionSeries, HintButtonWorksOnlyWhileHintsAreLeft)
{
    const auto engine = SeriesStarter::ask(words({"window", "table"}), GameTypeKeyboard, Kind::Lesson);
    const Button hint(app.find("hintButton"));
    // A keyboard question in a lesson starts with three hints, so these calls use up the last one.
    player.takeHint();
    player.takeHint();
    player.takeHint();
    EXPECT_EQ(engine->hintCount(), 0);
    EXPECT_FALSE(hint.isInteractable());

    player.answer(Answer::Right);
    // The second question is already showing, but the last stored answer is still that of the
    // first, where the hints were taken.
    EXPECT_TRUE(engine->answers.back().useHint);
    EXPECT_EQ(engine->hintCount(), 3);
    // The button is looked up again, since the earlier one was found while the first question was
    // showing.
    EXPECT_TRUE(Button(app.find("hintButton")).isInteractable());
}

TEST(LessonWordOrder, PutsTroubleFirstAndIgnoresTheErrorsOfLearnedWords)
{
    // A word's history in short; points is the total over the five exercises, from 0 to 15.
    struct Word {
        int id;
        bool skipped;
        int errors;
        int hints;
        int points;
    };
    // Word 1 is learned, so its errors do not count against 2 and 3.
    const Word table[] = {{1, false, 9, 0, 15}, {2, false, 2, 0, 10}, {3, false, 0, 4, 12}, {4, false, 0, 0, 3},
                          {5, false, 0, 0, 3},  {6, true, 20, 9, 0},  {7, false, 2, 0, 15}};
    std::vector<QuestionFullInfo> words;
    for (const Word& w : table) {
        Question word;
        word.id = w.id;
        QuestionFullInfo info(std::nullopt, word);
        info.qh.wordSkiped = w.skipped;
        info.qh.QuestionErrorsVar = w.errors;
        info.qh.QuestionHintsVar = w.hints;
        // Spreads the total over the exercises in order, at most 3 to each: 10 points become 3, 3,
        // 3, 1 and 0.
        info.qh.QuestionPointsVar = std::min(w.points, 3);
        info.qh.QuestionPointsSort = std::clamp(w.points - 3, 0, 3);
        info.qh.QuestionPointsSound = std::clamp(w.points - 6, 0, 3);
        info.qh.QuestionPointsKeyb = std::clamp(w.points - 9, 0, 3);
        info.qh.QuestionPointsFullKeyb = std::clamp(w.points - 12, 0, 3);
        words.push_back(info);
    }
    // Reversed input shows that equal words are put in order by the sort itself: left as they
    // came, 7 would precede 1 and 5 would precede 4.
    std::ranges::reverse(words);
    QuestionSiriesWin::withPointsSort(words);
    std::vector<int> order;
    for (const QuestionFullInfo& word : words)
        order.push_back(word.q.id);
    // Unlearned words with errors or hints lead, then come the learned 1 and 7, then the
    // untroubled 4 and 5. The skipped word 6 is last in spite of its 20 errors.
    EXPECT_THAT(order, ElementsAre(2, 3, 1, 7, 4, 5, 6));
}

TEST_F(QuestionSeries, PairsIgnoreTapsWhileAPairIsMoving)
{
    const std::vector<Question> asked = words({"cat", "dog", "bird"});
    const auto engine = SeriesStarter::ask(asked, GameTypeSort);
    app.settle();
    // Finds an element by its caption at the moment of each tap, because the pairs move. The throw
    // ends the test if the caption is not in that column.
    const auto elementShowing = [&](const char* column, const QString& caption) {
        for (const Node& elem : app.findAll(QString("SortQuizWin/") + column)) {
            if (Label(elem.find("label")).text() == caption)
                return elem.worldPosition();
        }
        throw std::runtime_error("no such element");
    };
    const auto match = [&](const Question& word) {
        app.tapAt(elementShowing("word", word.question_en));
        app.tapAt(elementShowing("translation", word.questionNativ()));
    };
    match(asked[0]);
    // No time is run after the first match, so these taps fall while that pair is moving and must
    // leave no answer.
    match(asked[1]);
    app.runFor(0.5);
    ASSERT_EQ(engine->answers.size(), 1);
    EXPECT_EQ(engine->answers[0].questionId, asked[0].questionId);

    // The same pair counts once the movement is over, so the ignored taps have not left it half
    // selected or blocked.
    match(asked[1]);
    app.runFor(0.5);
    EXPECT_EQ(engine->answers.size(), 2);
}

TEST_F(QuestionSeries, FirstPassOfTheCardsOnlyEverMarksWordsAsKnown)
{
    std::vector<Question> asked = words({"cat", "dog", "bird"});
    // As a word from the translator, with only a native sentence.
    asked[1].sentence_en.clear();
    // The first word is known beforehand, so tapping the known button on it would expose a toggle:
    // the word must stay skipped.
    ww().setWordSkiped(asked[0].questionId, true);
    const auto engine = SeriesStarter::ask(asked, GameTypeLearn);
    app.settle();
    const auto sentenceButtonShown = [&] { return app.sees("LearnWordWindow/sentenceSoundButton"); };

    EXPECT_TRUE(sentenceButtonShown());
    app.tap("knownButton");
    EXPECT_TRUE(ww().isWordSkiped(asked[0].questionId));
    // The second card is showing now, and its English sentence was cleared, so there is nothing
    // for the button to play.
    EXPECT_FALSE(sentenceButtonShown());
    app.tap("knownButton");
    EXPECT_TRUE(ww().isWordSkiped(asked[1].questionId));
    EXPECT_TRUE(sentenceButtonShown());
    app.tap("nextButton");
    // Going on with the next button leaves the word unmarked, yet it still adds an answer, which
    // makes three.
    EXPECT_FALSE(ww().isWordSkiped(asked[2].questionId));
    EXPECT_EQ(engine->answers.size(), 3);
}

TEST_F(QuestionSeries, WordCutShortStillLetsTheNextOneSound)
{
    sw().setAutoSoundOn(true);
    // Long enough to be still sounding when the answer is in.
    const Question longest = SeriesStarter::longestCourseWord(".*");
    SeriesStarter::ask({longest, SeriesStarter::courseWord("dog")}, GameTypeVariants);
    player.answer();
    app.runFor(0.3);
    // The match is exact, so each word must be spoken once and in the order asked.
    EXPECT_THAT(app.device.speech->spoken, ElementsAre(longest.question_en, "dog"));
}

TEST_F(QuestionSeries, HintHidesOnlyWrongVariantsThatAreThere)
{
    // The first lesson offers two variants.
    SeriesStarter::lessonStep(GameTypeVariants, 1);
    // Hidden variants remain children of the list, so they are filtered by whether they are
    // active. The list is built anew on each call to reflect the hint.
    const auto shownVariants = [&] {
        std::vector<Node> shown = app.findAll("variants")[0].children();
        std::erase_if(shown, [](const Node& variant) { return !variant.isActiveInScene(); });
        return shown;
    };
    ASSERT_EQ(shownVariants().size(), 2);
    const Question asked = player.word();
    player.takeHint();
    // A hint spent on a variant that was not on offer would leave two here.
    ASSERT_EQ(shownVariants().size(), 1);
    EXPECT_EQ(Button(shownVariants()[0]).label().text(), asked.questionNativ());
}

TEST_F(QuestionSeries, RunningOutOfTimeConcernsOnlyThatQuestion)
{
    const auto engine = SeriesStarter::ask(words({"cat", "dog", "bird"}), GameTypeVariants, Kind::OffLinePVP);
    // Nothing is answered before this, so the popup can come only from the time running out.
    app.waitFor("AnswerResultPopup");
    EXPECT_EQ(app.text("AnswerResultPopup/failLabel"), localize("str_time_out").toUpper());
    ASSERT_EQ(engine->answers.size(), 1);
    EXPECT_TRUE(engine->answers[0].isTimeOut);
    app.tap("AnswerResultPopup/okButton");

    // The second question is answered wrongly in time, which must give the ordinary failure text
    // and no time-out mark left over from the first.
    player.answerAndStay(Answer::Wrong);
    EXPECT_EQ(app.text("AnswerResultPopup/failLabel"), localize("str_fail").toUpper());
    EXPECT_FALSE(engine->answers[1].isTimeOut);
}

TEST_F(QuestionSeries, CharactersWithoutAKeyAreGivenAndAnEmptyWordDoesNotHang)
{
    Question clock = SeriesStarter::courseWord("cat");
    clock.question_en = "o'clock";
    Question empty = SeriesStarter::courseWord("dog");
    empty.question_en = "";
    for (const GameType type : {GameTypeKeyboard, GameTypeFullKeyboard}) {
        const auto engine = SeriesStarter::ask({clock, empty}, type);
        player.word();
        // "o'clock" has seven characters, and the apostrophe gets a place like the letters
        // although it has no key.
        EXPECT_EQ(app.findAll("characterPlace").size(), 7);
        EXPECT_TRUE(app.seesText("'")) << int(type);
        player.answer();
        // Nothing is typed for the empty word; it has to complete itself and bring up its result,
        // or this wait would not end well.
        app.waitFor("AnswerResultPopup");
        app.tap("AnswerResultPopup/okButton");
        ASSERT_EQ(engine->answers.size(), 2) << int(type);
        EXPECT_TRUE(engine->answers[0].isRight());
        EXPECT_TRUE(engine->answers[1].isRight());
        // The window is still open after the last answer, so it is removed by hand before the
        // other keyboard type starts.
        WinManager::instance().PullWin(engine->currentQuestionWin, true);
        app.settle();
    }
}
