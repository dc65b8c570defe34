#include "support/AppTest.h"

#include "ui/InAppBrowser.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/ChangeLangPopup.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TopInfoPopup.h"
#include "ui/popups/TwoBtnPopUp.h"
#include "ui/tweens/Animations.h"

namespace {

class WindowStack : public AppTest {
protected:
    WindowStack() { startAsReturningLearner(); }

    static Ref<Window> home() { return WinManager::instance().getBottomWin(); }
    BtnCalback note(const QString& what)
    {
        return [this, what] { calls << what; };
    }

    static constexpr Vec2 aboveEverySheet{360, 1000};
    QStringList calls;
};

TEST_F(WindowStack, PopupSlidesOverTheWindowAndAFullWindowHidesIt)
{
    const auto popup = TextPopUp::Push("title", "text");
    app.step();
    const double whileSliding = popup->node().worldPosition().y;
    EXPECT_TRUE(home()->isActive);
    app.settle();
    EXPECT_GT(popup->node().worldPosition().y, whileSliding + 300);
    EXPECT_TRUE(app.sees("MainWin"));
    EXPECT_FALSE(home()->isActive);

    WinManager::ShowTerms();
    app.settle();
    EXPECT_FALSE(app.sees("MainWin"));
    EXPECT_FALSE(app.sees("TextPopUp"));
    app.tap("backButton");
    EXPECT_TRUE(app.sees("MainWin"));
    app.tapAt(aboveEverySheet);
    app.settle();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(app.sees("shadow"));
    EXPECT_TRUE(home()->isActive);
}

TEST_F(WindowStack, MemoryIsGivenBackOnlyOnceTheHomeWindowIsAtRest)
{
    const auto releases = [this] { return app.log.lines().filter("unused memory given back").size(); };
    app.runFor(5);
    const qsizetype atStart = releases();

    WinManager::ShowTerms();
    app.settle();
    app.runFor(5);
    EXPECT_EQ(releases(), atStart) << "while a window is open";

    // Closed and opened again at once: the window is not at rest below the new one.
    app.tap("backButton");
    WinManager::ShowTerms();
    app.runFor(5);
    EXPECT_EQ(releases(), atStart);

    app.tap("backButton");
    EXPECT_EQ(releases(), atStart) << "while the window still slides away";
    app.runFor(2);
    EXPECT_EQ(releases(), atStart + 1);

    // A pop-up over the home window counts as well.
    TextPopUp::Push("title", "text");
    app.settle();
    app.tapAt(aboveEverySheet);
    app.runFor(2);
    EXPECT_EQ(releases(), atStart + 2);
}

TEST_F(WindowStack, BackKeyAsksBeforeQuitting)
{
    app.back();
    EXPECT_EQ(app.text("TwoBtnPopUp/title"), localize("str_quit_win_title").toUpper());
    app.back();
    EXPECT_EQ(app.currentWindow(), "MainWin");
    app.back();
    app.tap("firstButton");
    EXPECT_FALSE(Scene::current().quitRequested());
    app.back();
    app.tap("secondButton");
    EXPECT_TRUE(Scene::current().quitRequested());
}

TEST_F(WindowStack, OkRunsBothActionsAndBackOnlyTheCloseAction)
{
    TextPopUp::Push("title", "<b>as typed</b>", {}, note("ok"), note("close"));
    app.settle();
    EXPECT_EQ(app.text("TextPopUp/text"), "<b>as typed</b>");
    app.tap("okButton");
    TextPopUp::Push("title", "text", {}, note("ok"), note("close"));
    app.settle();
    app.back();
    Quorvin::PopupManager::ShowNoInternetPopup(note("offline"));
    app.settle();
    EXPECT_FALSE(app.sees("TextPopUp/closeButton"));
    app.tap("okButton");
    EXPECT_EQ(calls, QStringList({"close", "ok", "close", "offline"}));
}

TEST_F(WindowStack, QuestionActsOnceAndClosesOnlyItself)
{
    TextPopUp::Push("below", "text");
    const auto question = TwoBtnPopUp::push("title", "text", "yes", "no", note("yes"));
    app.settle();
    for (int taps = 0; taps < 3; ++taps) {
        app.tapAt(question->getLeftBtnPos());
        app.step();
    }
    app.settle();
    EXPECT_EQ(calls, QStringList{"yes"});
    EXPECT_EQ(app.currentWindow(), "TextPopUp");
}

TEST_F(WindowStack, WindowPulledWhileAppearingLeavesTheOneBelowAlone)
{
    WinManager::ShowTerms();
    WinManager::instance().PullWin(true);
    TextPopUp::Push("title", "text")->close();
    app.settle();
    EXPECT_TRUE(app.sees("MainWin"));
    EXPECT_TRUE(home()->isActive);
    EXPECT_FALSE(app.sees("TextPopUp"));
}

TEST_F(WindowStack, ClosingAWindowUnderAPopupUncoversWhatItHid)
{
    const auto page = InAppBrowser::open("/TermsofuseAll.html", "title", "back");
    TextPopUp::Push("title", "text");
    app.settle();
    page->close();
    app.settle();
    EXPECT_TRUE(app.sees("MainWin"));
    EXPECT_EQ(app.currentWindow(), "TextPopUp");
}

TEST_F(WindowStack, ToastClosesItselfOnceEvenWhenCovered)
{
    TopInfoPopup::push("saved", 2)->setClosePopupDel(note("closed"));
    TextPopUp::Push("title", "text");
    app.runFor(1.9);
    EXPECT_TRUE(calls.isEmpty());
    app.runFor(3);
    EXPECT_EQ(calls, QStringList{"closed"});
    EXPECT_EQ(app.currentWindow(), "TextPopUp");
}

TEST_F(WindowStack, LoaderYieldsOnlyToItsOwner)
{
    const auto loader = OldLoader::showLoader();
    app.settle();
    app.back();
    app.tapAt(aboveEverySheet);
    EXPECT_EQ(app.currentWindow(), "Loader");
    loader->hideLoader();
    OldLoader::showLoader()->hideLoader();
    app.settle();
    EXPECT_FALSE(app.sees("Loader"));
    EXPECT_TRUE(home()->isActive);
}

TEST_F(WindowStack, HidingTheSpinnerCancelsItsTimeOut)
{
    Quorvin::Loader::Show(note("first"));
    app.runFor(5);
    Quorvin::Loader::Hide();
    Quorvin::Loader::Show(note("second"));
    app.runFor(6.5);
    EXPECT_TRUE(app.sees("overlayLoader"));
    app.runFor(1);
    EXPECT_EQ(calls, QStringList{"second"});
    EXPECT_FALSE(app.sees("overlayLoader"));
}

TEST_F(WindowStack, OverlayPopupTakesTheBackKeyAndCanBeShownAgain)
{
    const auto show = [&] {
        Quorvin::PopupManager::Instance()->ShowOneBtnIvraPopup("a", "b", note("ok"), note("escape"), {}, false, true);
        app.runFor(0.5);
    };
    show();
    EXPECT_EQ(app.text("OneButtonPopup/okButton/label"), localize("str_btn_understandably"));
    app.back();
    show();
    app.tap("OneButtonPopup/okButton");
    app.runFor(0.5);
    EXPECT_EQ(calls, QStringList({"escape", "ok"}));
    EXPECT_FALSE(app.sees("OneButtonPopup"));
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(WindowStack, CoveredWindowReturnsInTheNewLanguage)
{
    ChangeLangPopup::push(false);
    WinManager::ShowTerms();
    ChangeLangPopup::push(false);
    app.settle();
    EXPECT_FALSE(app.sees("ChangeLangPopup/ru"));
    app.tap("ChangeLangPopup/es");
    app.back();
    EXPECT_EQ(app.text("ChangeLangPopup/title"), "Cambiar de idioma");
    EXPECT_EQ(app.events("LANG_POPUP_LANG_CHOSEN").at(0)["lang"], "es");
}

TEST_F(WindowStack, LanguagePopupNamesTheDeviceLanguageByItsCode)
{
    const std::pair<QLocale::Language, QString> devices[] = {
        {QLocale::German, "de"}, {QLocale::Russian, "ru"}, {QLocale::C, "iv"}, {QLocale::AnyLanguage, "iv"}};
    for (const auto& [language, code] : devices) {
        app.options.systemLanguage = language;
        app.restart();
        ChangeLangPopup::push(false);
        app.settle();
        const QStringList sent = app.sentEvents("LANG_POPUP_SHOWN");
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last(), "lang=QString:" + code);
    }
}

TEST_F(WindowStack, WindowMayBeDestroyedFromInsideItsOwnCallbacks)
{
    const auto destroyThenWait = [](Ref<Window> window) -> Routine {
        window->destroy();
        co_await nextFrame();
        ADD_FAILURE() << "the routine outlived its window";
    };
    const std::function<void(Ref<Window>)> ways[] = {
        [&](Ref<Window> window) { window->startRoutine(destroyThenWait(window)); },
        [](Ref<Window> window) { window->callAfter(0.1, [window] { window->destroy(); }); },
        [](Ref<Window> window) {
            animate<AnimatedObject>(window.get(), 1)->setProcessDel([window](double) { window->destroy(); });
        },
        [](Ref<Window> window) {
            CommandDispatcher::Bind("PING", window.get(), [window](const Command&) { window->destroy(); });
        },
    };
    for (const auto& way : ways) {
        const Ref<Window> window = WinManager::getPrefab("Prefabs/Popups/TextPopUp");
        window->callAfter(0.5, note("too late"));
        way(window);
        for (int round = 0; round < 2; ++round) {
            CommandDispatcher::SendEvent("PING");
            app.runFor(0.5);
        }
        EXPECT_FALSE(window);
    }
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
