/*
 * Drives the dialog exercises and the chats tab through taps on the running app, and checks a
 * word-layout function on its own. The fixture opens the "coffee_shop" dialog before each journey.
 * Its DialogPlayer answers lines, while the tests compare visible bubbles, stored steps and sent
 * events. Lines are counted from 0: even ones are the partner's and odd ones the learner's, so an
 * exercise stored at step n shows n + 1 bubbles.
 */
#include "support/AppTest.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/DialogPlayer.h"
#include "support/fakes/FakeTTSManager.h"
#include "ui/WinManager.h"
#include "vocabulary/dialogs/exercises/DialogsFoursExerciseButtons.h"

namespace {

class DialogJourney : public AppTest {
protected:
    // The learner must be set up before the dialog opens; `dialog` itself is built from the
    // inherited `app` before this body runs.
    DialogJourney()
    {
        startAsReturningLearner();
        dialog.open();
    }

    std::size_t bubbles() const { return app.findAll("DialogChatMessage").size(); }

    DialogPlayer dialog{app, "coffee_shop"};
};

TEST_F(DialogJourney, AllFourExercisesWithARestartBetween)
{
    EXPECT_EQ(app.text("translatedLabel"), dialog.line(0).di_ru);
    app.tap("soundBtn");
    EXPECT_EQ(app.device.speech->spoken, QStringList{dialog.line(0).di_en});
    app.tapText(dialog.line(1).var_en);
    // The tap alone does not advance the stored step: it stays 0 while the exchange is still
    // playing out.
    EXPECT_EQ(dialogsWorker().getCurrentStep("coffee_shop", 1), 0);
    dialog.finish(1);
    EXPECT_EQ(app.text("nextButton/label"), localize("str_next"));
    app.tap("nextButton");
    EXPECT_FALSE(app.sees("translatedLabel"));
    dialog.answer(2);

    app.restart();
    dialog.open();
    EXPECT_EQ(bubbles(), 3u);
    dialog.finish(2);
    app.back();
    // Two of four exercises are complete.
    EXPECT_EQ(app.text("coffee_shop/progressText"), "50%");
    EXPECT_GT(app.find("coffee_shop").worldPosition().y, app.find("new_neighbor").worldPosition().y);

    app.tap("coffee_shop/button");
    EXPECT_TRUE(app.seesText("A cup of ______, please."));
    dialog.finish(3);
    app.tap("nextButton");
    // The sentence's last word, tapped first, is a wrong pick; it must not keep exercise 4 from
    // being finished.
    app.tapText("please.");
    EXPECT_EQ(Button(app.findAll("FourExVariantBtn").back()).color(), WinManager::redColor);
    dialog.finish(4);
    EXPECT_EQ(app.text("nextButton/label"), localize("str_ready"));
    app.tap("nextButton");
    EXPECT_TRUE(app.sees("coffee_shop/compliteIcon"));

    const auto completions = app.events("dialog_complited");
    // Asserted, since index 3 is read below. Events from before the restart count too.
    ASSERT_EQ(completions.size(), 4u);
    EXPECT_EQ(completions[3]["exercise"], QVariant(4));
    EXPECT_EQ(completions[3]["dialog_id"], "coffee_shop");
    EXPECT_EQ(app.events("dialogs_opened").size(), 2u);
    const auto starts = app.events("dialog_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front()["dialog_id"], "coffee_shop");
    // QVariant compares numbers by value across numeric types, so the type needs its own check.
    EXPECT_EQ(starts.front()["exercise"].typeId(), QMetaType::Int);
    EXPECT_EQ(starts.back()["exercise"], 4);
}

TEST_F(DialogJourney, EveryExerciseShowsThePartnersClosingLineBeforeItEnds)
{
    app.back();
    const int last = QuestionsConfig::instance().getLastDialogStep("coffee_shop").value().step;
    const QString closing = dialog.line(last).getText("en");
    ASSERT_EQ(last % 2, 0) << "the partner speaks last";
    for (int exercise = 1; exercise <= 4; ++exercise)
        dialogsWorker().setCurrentStep("coffee_shop", exercise, last - 2);
    app.tap("coffee_shop/button");

    for (int exercise = 1; exercise <= 4; ++exercise) {
        SCOPED_TRACE(exercise);
        EXPECT_FALSE(app.seesText(closing));
        dialog.answer(exercise);
        const std::vector<Node> shown = app.findAll("DialogChatMessage/messageLabel");
        ASSERT_EQ(shown.size(), std::size_t(last + 1));
        EXPECT_EQ(Label(shown.back()).plainText(), closing);
        EXPECT_TRUE(app.canTap(app.find("nextButton")));
        EXPECT_EQ(dialogsWorker().getCurrentStep("coffee_shop", exercise), last);
        EXPECT_TRUE(dialogsWorker().getExerciseComplited("coffee_shop", exercise));
        app.tap("nextButton");
    }
    EXPECT_EQ(app.currentWindow(), "DialogsWin");
    EXPECT_EQ(app.events("dialog_complited").size(), 4u);
}

TEST_F(DialogJourney, TabStopsPendingStepsAndRestartsACompletedExercise)
{
    app.tapText(dialog.line(1).getText("en"));
    app.tap("exercise2");
    // Time enough for exercise 1's pending reply to arrive, which would add a bubble to exercise
    // 2.
    app.runFor(3);
    EXPECT_EQ(bubbles(), 1u);

    dialog.finish(2);
    EXPECT_EQ(app.findAll("nextButton").size(), 1u);
    EXPECT_EQ(app.text("nextButton/label"), localize("str_dialogs_back_to_exercise", 1));
    app.tap("nextButton");
    // The answer given before the tab change was kept, along with its reply.
    EXPECT_EQ(bubbles(), 3u);
    app.tap("exercise2");
    EXPECT_EQ(bubbles(), 1u);
    // Starting exercise 2 again does not take back its completion: one of four is still 25%.
    EXPECT_EQ(dialogsWorker().getProgressPercentage("coffee_shop"), 25);

    app.tapText(dialog.line(1).getText("en"));
    app.back();
    // Steps still pending from the answer must not disturb the list after the dialog is left.
    app.runFor(3);
    EXPECT_EQ(app.currentWindow(), "DialogsWin");
}

TEST_F(DialogJourney, ChatsTabListsFavouritesButNotTheBot)
{
    app.back();
    app.tap("chatsTab");
    app.runFor(0.5);
    EXPECT_TRUE(app.simulator().isInView(app.find("emptyState")));
    app.back();

    // The tag in the name must appear as plain characters, not as formatting.
    favoritesWorker().addFavorites({.serverId = 77, .playerName = "<b>Ana"});
    dialog.open();
    app.back();
    app.tap("chatsTab");
    app.runFor(0.5);
    EXPECT_EQ(app.findAll("ChatDialogsItem").size(), 1u);
    EXPECT_EQ(app.text("ChatDialogsItem/userName"), "<b>Ana");
    EXPECT_EQ(app.text("additionInfo"), "0/0");
    app.tap("ChatDialogsItem/button");
    EXPECT_TRUE(app.sees("Chat"));
}

TEST(DialogWords, FullRowsAreJustifiedAndTheLastIsNot)
{
    // With gaps of 10 the fourth button would end at 760, past 720, so it wraps. The full row is
    // spread with equal gaps of 95 (30 + 200 + 95 = 325), while the last keeps 10 (30 + 300 + 10 =
    // 340). Rows lie 90 apart: the height of 80 plus 10.
    EXPECT_THAT(layOutWordButtons({200, 100, 100, 300, 100}, 80, 720),
                testing::ElementsAre(Vec2{30, -15}, Vec2{325, -15}, Vec2{520, -15}, Vec2{30, -105}, Vec2{340, -105}));
}

} // namespace
