#pragma once

#include "engine/scene/Shared.h"
#include "engine/ui/Templates.h"
#include "ui/Window.h"

/// The window stack, with the screen's shape and the palette.
class WinManager : public Shared<WinManager> {
public:
    /// Builds a template under the canvas, for the caller to fill and then push.
    template <class T = Window>
    static Ref<T> getPrefab(const QString& path)
    {
        return Templates::instantiate<T>(path, canvasGO());
    }

    /// Builds a pop-up from its template and pushes it.
    template <class T>
    static Ref<T> pushPopup(const QString& path, eTranslation translation = eTranslation::TranslationBottom)
    {
        const Ref<T> popup = getPrefab<T>(path);
        instance().pushPopup(popup, translation);
        return popup;
    }

    Ref<Window> pushPopup(Ref<Window> popup, eTranslation translation);
    /// Puts a built window on top and starts its appearing. The window below goes inactive when that has ended.
    void push(Ref<Window> window, WindowType wt, eTranslation translation);
    /// Builds the window of that type without showing it.
    static Ref<Window> GetWin(WindowType wt);
    /// Makes `window` the only one, at the bottom for good. It is not activated yet.
    void setBottomWin(Ref<Window> window);

    // Closing. Each yields the window that is current afterwards.

    Ref<Window> PullWin(bool activeNextWin);
    /// Wherever it lies; a window that is not on the stack is ignored.
    Ref<Window> PullWin(Ref<Window> win, bool activeNextWin);
    Ref<Window> PullAllWinButBottom(bool activeNextWin);
    /// Yields the new window, or nothing when `win` is not on the stack.
    Ref<Window> ReplaceWin(Ref<Window> win, WindowType wt);

    Ref<Window> getCurrentWindow() const;
    /// The window directly under the current one.
    Ref<Window> getPreviewWindow() const;
    Ref<Window> getBottomWin() const;

    /// The topmost window that is a `T`.
    template <class T>
    Ref<T> findWindowInStack() const
    {
        Ref<T> found = currentWin.as<T>();
        for (auto window = winQueue.rbegin(); !found && window != winQueue.rend(); ++window)
            found = window->as<T>();
        return found;
    }

    void ActiveCurrent();
    void ActivePreview();
    void sendEventToAllWindows(const QString& eventStr);
    bool canShowServerMessage(ServMessType type) const;

    /// The back key.
    void esqapeClicked();
    static void tryToQuit();
    static void showLicese();
    static void ShowTerms();

    static Node canvasGO();
    static Vec2 convasSize();
    /// Width over height.
    static double currentAspect();
    static bool isWideScreen() { return currentAspect() > 0.56; }
    static bool isVeryWideScreen() { return currentAspect() > iPhone4Aspect; }
    static bool isVeryLongScreen() { return currentAspect() <= iPhoneXAspect; }

    /// The first of the two names that the resources define, else "nullImg". Safe for a name from outside.
    static QString getSprite(const QString& spriteName, const QString& spriteNameReserv = {});
    /// A new sprite under `parent`, at half its natural size.
    static Image createImg(const QString& spriteName, const Node& parent);

    static constexpr Color greenColor = Color::rgb(166, 210, 33);
    static constexpr Color darkBlueColor = Color::rgb(0, 108, 143);
    static constexpr Color redColor = Color::rgb(255, 0, 79);
    static constexpr Color blueColor = Color::rgb(0, 226, 204);
    static constexpr Color grayColor = Color::rgb(238, 238, 238);
    // For colour tags.
    static constexpr auto redColorHex = "FF1455FF";
    static constexpr auto greenColorHex = "83BD0FFF";
    static constexpr auto blueColorHex = "00E2CBFF";
    static constexpr auto darkBlueColorHex = "026F91FF";

private:
    static constexpr double iPhone4Aspect = 0.6666;
    static constexpr double iPhoneXAspect = 0.463;
    /// Longer than a window takes to slide away and be destroyed.
    static constexpr double releaseDelay = 1;

    void concealWhatIsCovered();
    /// Back on the bottom window: once it has come to rest, hands back what the closed windows held.
    void releaseMemoryAtRest();

    /// The covered windows, bottom first.
    std::vector<Ref<Window>> winQueue;
    Ref<Window> currentWin;
    RoutineHandle _pendingRelease;
};
