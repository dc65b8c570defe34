/*
 * Seeds learning progress, opens the statistics window and compares what it shows with figures
 * worked out by hand. The progress must be written before openStatistics, which starts the app and
 * gives the window time to load. The month view is checked by its texts and by the sizes of its
 * bars and lines, the word lists by the slots in their grid. A change of tab or page loads its
 * content over several frames, so the tests let time pass before they read it.
 */
#include "storage/DBController.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/SeededProgress.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

using testing::ElementsAre;

namespace {

class StatisticsJourney : public AppTest {
protected:
    StatisticsJourney() { app.seedReturningLearner(); }

    void openStatistics()
    {
        app.start();
        UIManager::Show(WindowType::WinStatistic);
        app.runFor(4);
    }

    void tapAndLoad(const QString& control)
    {
        app.tap(control);
        app.runFor(0.6);
    }

    std::vector<Node> partsOf(const QString& view) { return app.find(view + "/graphHolder").children(); }
    // A page button that cannot be pressed means that there is no further page that way.
    bool offers(const QString& pageButton) { return Button(app.find(pageButton)).isInteractable(); }

    QStringList slotTexts(const QString& label)
    {
        QStringList texts;
        for (const Node& slot : app.find("grid").children()) {
            // A page that is not full leaves slots inactive, so the list is only as long as the
            // words shown.
            if (slot.name() == "slot" && slot.isActiveInScene())
                texts << Label(slot.find(label)).text();
        }
        return texts;
    }

    // Both the lesson's word ids and k count from 0, so word(3, 2) is the third word of lesson 3.
    static Question word(int lesson, int k)
    {
        return QuestionsConfig::instance().getQuestionById(SeededProgress::wordsOf(lesson)[k]);
    }
};

TEST_F(StatisticsJourney, AMonthOfPlayShowsItsNumbers)
{
    SeededProgress::playMonth(app);
    openStatistics();

    // 15,600 seconds; the fourth day was the longest with 900, and the seventh was left out.
    EXPECT_EQ(app.text("spentTime/result"), "04:20");
    // 15,600 seconds over 30 days are 520 a day, which is 8 whole minutes.
    EXPECT_EQ(app.text("spentTime/description"), localize("str_time_average", 8));
    const std::vector<Node> days = partsOf("spentTime");
    const Node chart = app.find("spentTime/graphHolder");
    ASSERT_EQ(days.size(), 30u);
    // Bars are scaled to the longest day: a third of the chart stands for 300 of 900 seconds.
    EXPECT_NEAR(days[0].height(), chart.height() / 3, 0.01);
    EXPECT_EQ(days[3].height(), chart.height());
    // A day without play still gets a bar of height 10.
    EXPECT_EQ(days[6].height(), 10);
    EXPECT_NEAR(days.back().anchoredPosition().x + days.back().width(), chart.width(), 0.01);
    EXPECT_NEAR(app.find("spentTime/averageLine").anchoredPosition().y, chart.height() * 520 / 900, 0.01);

    // The words rose from 10 to 260, hence 250 more, or 8.3 for each of the 30 days.
    EXPECT_EQ(app.text("learnedWords/result"), "+250");
    EXPECT_EQ(app.text("learnedWords/description"), localize("str_words_average", "8.3"));
    EXPECT_EQ(app.text("minValue"), "10");
    EXPECT_EQ(app.text("maxValue"), "260");
    // Thirty points are joined by 29 lines.
    EXPECT_EQ(app.findAll("LineElement").size(), 29u);

    // 39 of 200 is 19.5 percent, of which the fraction is dropped; 39 over 20 lessons is 1.95,
    // shown rounded as 2.0.
    EXPECT_EQ(app.text("wordErrors/result"), "39/200 (19%)");
    EXPECT_EQ(app.text("wordErrors/description"), localize("str_errors_average", "2.0"));
    const std::vector<Node> lessons = partsOf("wordErrors");
    ASSERT_EQ(lessons.size(), 20u);
    // The third lesson had errors in three tenths of its answers.
    EXPECT_NEAR(lessons[2].find("progress").height(), lessons[2].height() * 0.3, 0.01);

    const Node hardest = app.find("wordsHolder").children().front();
    EXPECT_EQ(Label(hardest.find("word")).text(), word(3, 2).question_en);
    EXPECT_EQ(Label(hardest.find("count")).text(), "3");
    EXPECT_FALSE(app.sees("loader") || app.sees("emptyNote") || app.sees("haveNotData"));
}

TEST_F(StatisticsJourney, TheFirstDayExplainsEveryEmptyView)
{
    openStatistics();
    EXPECT_EQ(partsOf("spentTime").size(), 1u);
    EXPECT_EQ(app.text("learnedWords/result"), "+0");
    EXPECT_TRUE(app.sees("haveNotData"));
    EXPECT_FALSE(app.sees("maxValue") || app.sees("rightLine"));
    EXPECT_TRUE(app.sees("hardestWords/emptyNote") && app.sees("wordErrors/emptyNote"));
    EXPECT_EQ(app.text("wordErrors/result"), "0");

    for (const QString tab : {"learnedTab", "likedTab"}) {
        tapAndLoad(tab);
        EXPECT_TRUE(app.sees("emptyState"));
        EXPECT_FALSE(app.sees("slot") || app.sees("spentTime"));
    }
    // Tapped without the wait of tapAndLoad, so the bar has to be there already.
    app.tap("monthTab");
    EXPECT_EQ(partsOf("spentTime").size(), 1u) << "the month is not loaded again";
}

TEST_F(StatisticsJourney, ThreeThousandWordsPageToTheEndInTheSameTwelveSlots)
{
    app.seed([] {
        // One transaction around all the words saves a commit for each of the 3000.
        DBController::Instance()->BeginTransaction();
        for (const QString& id : ww().getAllWordIds())
            ww().setWordLearned(id);
        DBController::Instance()->EndTransaction();
    });
    openStatistics();
    tapAndLoad("learnedTab");
    EXPECT_FALSE(offers("previousPage"));
    EXPECT_EQ(slotTexts("word").first(), word(1, 0).question_en);
    EXPECT_EQ(slotTexts("translation").first(), word(1, 0).question_ru);

    const Node next = app.find("nextPage");
    // Looked up once and read after every turn, which works only while the grid fills the same
    // slots again.
    const Label firstNumber(app.find("grid").find("number"));
    // 3000 words at twelve to a page make 250 pages, so 249 turns; the first turn shows number 13.
    for (int page = 1; page < 250; ++page) {
        app.tapAt(next.worldPosition());
        app.runFor(3 * AppDriver::frame);
        ASSERT_EQ(firstNumber.text(), toText(12 * page + 1)) << "a page is there within three frames";
        app.runFor(0.4);
    }
    EXPECT_EQ(slotTexts("number").last(), "3000");
    EXPECT_EQ(slotTexts("word").last(), word(300, 9).question_en);
    EXPECT_FALSE(offers("nextPage"));
}

TEST_F(StatisticsJourney, SortingKeepsThePageAndADoubleTapTurnsOnlyOne)
{
    app.seed([] {
        SeededProgress::learnLesson(1);
        SeededProgress::learnLesson(2, 2);
    });
    openStatistics();
    tapAndLoad("learnedTab");
    tapAndLoad("nextPage");
    // Two lessons hold 20 words: twelve on the first page and eight here.
    EXPECT_EQ(slotTexts("number").size(), 8);

    app.tap("sortButton");
    app.tap("lessError");
    tapAndLoad("okButton");
    // Number 13 opens the second page, so sorting did not lead back to the first.
    EXPECT_EQ(slotTexts("number").first(), "13");
    EXPECT_THAT(slotTexts("word").last(2), ElementsAre(word(2, 0).question_en, word(2, 1).question_en));

    // Taps twice with no loading time between, from the second page; the first page must be the
    // result.
    app.tapAt(app.find("previousPage").worldPosition());
    tapAndLoad("previousPage");
    EXPECT_EQ(slotTexts("number").first(), "1");
}

} // namespace
