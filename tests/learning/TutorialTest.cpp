/*
 * Covers the tutorial from the typing of its text to whole series of states, and the two ways of
 * asking for a rating, a popup and a card. Tests ask TutorialController for a state, let app time
 * pass, then read the visible text, the mascot's clip, the saved step and the logged events. The
 * store page has to be in the settings before the app starts, so the fixtures differ in whether
 * they write it.
 */
#include "engine/ui/Screen.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/tutorial/RaitmeBtns.h"
#include "learning/tutorial/TutorialController.h"
#include "learning/tutorial/TypewriterText.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "support/AppTest.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeDesktop.h"
#include "ui/WinManager.h"
#include "ui/widgets/Mascot.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum TutorialSiries;

TEST(Typewriter, ClosesOpenTagsAndKeepsThePlaceOfTheRest)
{
    // The six parts are a, the opening tag, b, c, the closing tag and d; the stray "<" at the end
    // is dropped.
    const TypewriterText text("a<color=#FF0000FF>bc</color>d<");
    EXPECT_EQ(text.partCount(), 6);
    // Typed text stands inside the black colour tag, and the rest follows with its own tags
    // removed. Index 2 stops after b, within the red, so the red tag is closed before the black
    // one. Index 6 is past the last part and gives the whole text.
    const std::pair<int, QString> cases[] = {
        {0, "a</color>bcd"},
        {2, "a<color=#FF0000FF>b</color></color>cd"},
        {4, "a<color=#FF0000FF>bc</color></color>d"},
        {6, "a<color=#FF0000FF>bc</color>d</color>"},
    };
    for (const auto& [last, expected] : cases)
        EXPECT_EQ(text.typedUpTo(last), "<color=#000000FF>" + expected);
}

class TutorialTest : public AppTest {
protected:
    TutorialTest()
    {
        app.settings << R"({"storePage": "https://store.example/tarvelo"})";
        startAsReturningLearner();
    }

    void show(TutorialSiries series, int state)
    {
        TutorialController::ShowTutorialState(series, state);
        app.settle();
    }

    QString clip() const { return app.find("Tutorial/ivrAnim").component<Mascot>()->playingClip(); }
    // Returns the raw text with its colour tags, which show how far the typing has come.
    QString markup() const { return Label(app.find("mainLabel")).text(); }
};

TEST_F(TutorialTest, TextIsTypedAlongWithTheVoice)
{
    show(Start, 2);
    const auto voice = app.device.audio->played.back();
    EXPECT_DOUBLE_EQ(voice.pitch, 1.1);
    // Pitch 1.1 shortens the voice to length / 1.1, and typing takes 95 percent of that. An 11
    // second clip plays for 10 seconds, and its text is complete after 9.5.
    const double typingTime = voice.clip->length() * 0.95 / 1.1;

    app.runFor(typingTime - 0.7);
    EXPECT_EQ(clip(), "speak");
    // While typing goes on, untyped text still follows the closing tag.
    EXPECT_FALSE(markup().endsWith("</color>"));
    app.runFor(0.7);
    EXPECT_EQ(clip(), "smile");
    EXPECT_EQ(markup(), "<color=#000000FF>" + localize("str_new_tutorial_text_2") + "</color>");
    app.runFor(2);
    EXPECT_EQ(clip(), "");
}

TEST_F(TutorialTest, WithoutAVoiceTheWholeTextShowsAtOnce)
{
    sw().setNativeLanguage("de");
    show(Statistics, 1);
    // Without a voice the label holds the plain text with no typing tags, so its own colour has to
    // be opaque.
    EXPECT_EQ(markup(), localize("str_new_tutorial_text_17"));
    EXPECT_EQ(Label(app.find("mainLabel")).color().a, 1);
    EXPECT_EQ(clip(), "smile");
}

TEST_F(TutorialTest, TapsLeadThroughASeriesAndCountOnceEach)
{
    const Ref<Window> below = WinManager::instance().getCurrentWindow();
    const int activations = below->winActiveCount;
    show(OffLinePVP, 1);
    EXPECT_FALSE(WinManager::instance().canShowServerMessage(ServMessType::Chat));
    for (const int state : {2, 3}) {
        app.tapAt(Screen::size() * 0.5);
        // Asks again for the state that the tap has just led to. The repeat must neither advance
        // the step, nor open a second tutorial, nor log another event.
        TutorialController::tutorialTap(OffLinePVP, state);
        EXPECT_TRUE(TutorialController::isActiveTutorial());
        app.runFor(0.8);
        EXPECT_EQ(tw().getStep(OffLinePVP), state);
        EXPECT_THAT(app.findAll("Tutorial"), SizeIs(1));
    }
    // The window below is not activated between states, only once when the series closes.
    EXPECT_EQ(below->winActiveCount, activations);

    app.tap("tapBtn");
    app.runFor(0.4);
    EXPECT_FALSE(app.sees("Tutorial"));
    EXPECT_EQ(below->winActiveCount, activations + 1);
    EXPECT_TRUE(TutorialController::isComplited(OffLinePVP));
    ASSERT_THAT(app.events("chess_tutor_step"), SizeIs(3));
    EXPECT_EQ(app.events("chess_tutor_step").back()["step_id"], 52);
}

TEST_F(TutorialTest, StateThatIsReplacedAtOnceIsNeverSeen)
{
    TutorialController::ShowTutorialState(OnLinePVP, 5);
    TutorialController::ShowTutorialState(OnLinePVP, 7);
    // Both requests fall before the first step, so state 5 gives way to state 7 without having
    // been shown.
    app.step();
    EXPECT_FALSE(app.sees("Tutorial"));
    app.runFor(0.8);
    EXPECT_TRUE(app.text("mainLabel").startsWith(localize("str_new_tutorial_text_36").left(4)));
}

TEST_F(TutorialTest, BackKeyKeepsTheStateAndAPointerLeavesWithItsWindow)
{
    show(Start, 3);
    app.back();
    app.runFor(0.4);
    EXPECT_FALSE(app.sees("Tutorial"));

    QuestionSiriesWin::open(1);
    app.runFor(0.7);
    // Back hid state 3 without ending the series, so opening the question window brings up state
    // 4.
    EXPECT_EQ(tw().getStep(Start), 4);
    app.tap("tapBtn");
    app.runFor(0.8);
    EXPECT_TRUE(TutorialController::isComplited(Start));
    // The series already counts as complete while its pointer rests on the first step button.
    // Leaving the window then has to take the pointer away too.
    EXPECT_LT((app.find("winForBtn").worldPosition() - app.find("step0").worldPosition()).length(), 1);

    app.tap("QuestionSiriesWin/backButton");
    app.runFor(0.4);
    EXPECT_FALSE(app.sees("Tutorial"));
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(TutorialTest, RateMePopupOpensTheStoreAndDoesNotAskAgain)
{
    show(RaitMe, 1);
    app.tapText(localize("str_good"));
    EXPECT_THAT(app.device.desktop->opened, ElementsAre("https://store.example/tarvelo"));
    EXPECT_EQ(app.events("Rateme_click_from_popup").at(0)["status"], "go_to_stor");

    // The good rating is remembered, so a second request leaves the main window in front.
    show(RaitMe, 1);
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(TutorialTest, RateMeCardAsksWhatIsWrongAndLeavesOnceAnswered)
{
    const auto card = app.find("raitmeBtns").component<RaitmeBtns>();
    card->active();
    const auto tap = [&](const char* button) { app.tap(card->node().find(button)); };
    const auto question = [&] { return Label(card->node().find("title")).text(); };

    tap("leftBtn");
    // The language changes while the follow-up question is open, and the card has to translate
    // that question rather than fall back to its first one.
    Localization::SetLang(ShortLang::es, false);
    CommandDispatcher::SendEvent(Localization::LOCAL_UPDATED);
    EXPECT_EQ(question(), Localization::Localize("str_whats_wrong", "es"));
    tap("rightBtn");
    EXPECT_EQ(question(), localize("str_do_you_like_app"));
    // Going back from the follow-up question counts as no answer: nothing is saved or logged until
    // the second left tap below.
    EXPECT_FALSE(sw().getRateMeClicked());
    EXPECT_THAT(app.events("Rateme_click"), IsEmpty());

    tap("leftBtn");
    tap("leftBtn");
    EXPECT_EQ(app.events("Rateme_click").at(0)["status"], "send_mail");
    app.step();
    EXPECT_FALSE(app.sees("raitmeBtns"));
}

// Writes no store page into the settings, unlike TutorialTest.
class RateMeWithoutAStore : public AppTest {
protected:
    RateMeWithoutAStore() { startAsReturningLearner(); }
};

TEST_F(RateMeWithoutAStore, LikingTheAppIsNoFaultWhenNoStorePageIsSet)
{
    app.tap(app.find("raitmeBtns").find("rightBtn"));
    EXPECT_THAT(app.device.desktop->opened, IsEmpty());
    EXPECT_FALSE(app.log.contains("Cannot open"));
    // The answer is saved even though there is no page to open.
    EXPECT_TRUE(sw().getRateMeClicked());
}

TEST_F(TutorialTest, LikingTheAppOnTheCardOpensTheStoreAndTheCardLeavesAtOnce)
{
    app.tap(app.find("raitmeBtns").find("rightBtn"));
    EXPECT_THAT(app.device.desktop->opened, ElementsAre("https://store.example/tarvelo"));
    EXPECT_TRUE(sw().getRateMeClicked());
    app.step();
    EXPECT_FALSE(app.sees("raitmeBtns"));
}
