#pragma once

#include "app/base/CommandDispatcher.h"
#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "ui/FiniteStateMachine.h"
#include "ui/WindowType.h"

using BtnCalback = std::function<void()>;
using BtnCalbackStr = std::function<void(const QString&)>;
using BtnCallbackInt = std::function<void(int)>;
using WinAnimDelegate = std::function<void()>;

/// Base of everything on the window stack. It slides in, works, may be covered and uncovered, and is destroyed when
/// it has slid out. Overrides of `Start` and `Update` call these first.
///
/// The template's root may set `apearTime`, `disapearTime`, `noLongScreenAdaptation` and `protectedFromEscButton`.
class Window : public Component {
public:
    enum class eWinState {
        WinStateAppear,
        WinStateDisappear,
        WinStateWork,
        WinStateVariantClicked,
        WinStateResultWinShow,
    };
    using WindowFSM = FiniteStateMachine<eWinState>;

    Window();

    /// It has become the window that the learner works with: after sliding in, and each time it is uncovered.
    virtual void active();
    virtual void disactive();
    /// It is about to be seen.
    virtual void willAppear();
    /// It has slid in.
    virtual void appear() {}
    /// It is out of sight: under a full window, or gone.
    virtual void disappear();
    virtual void eventHandling(const QString& /*eventStr*/) {}
    virtual void processSignal(const QString& /*signal*/) {}

    /// The back key.
    virtual void esqapeClicked();
    /// Clicks and closes this window, unless it is protected.
    virtual void backClicked();
    /// Takes this window off the stack, wherever it lies, and activates what it uncovers.
    void close();

    /// Whether a notice from the server may pop up over this window.
    virtual bool allowsServerMessage(ServMessType /*type*/) const { return true; }
    virtual bool isDuelWindow() const { return false; }

    eWinState state() const { return windowFSM.GetState(); }
    bool isWorking() const { return state() == eWinState::WinStateWork && !_pulled; }
    /// Whether it has left the stack. From then on it takes no taps.
    bool isPulled() const { return _pulled; }

    // For the window stack.
    virtual void setAnimation(eTranslation translation, bool isAppearAnim, WinAnimDelegate del);
    virtual void hideSelf(eTranslation translation);
    void hideSelf() { hideSelf(apearTranslation); }
    void leaveStack();

    /// Greys a button out for good.
    static void dontActiveBtn(const Button& btn);
    static void dontActiveBtn(const Button& btn, const Image& img);

    WindowType winType = WindowType::WindowTypeNone;
    bool protectedFromEscButton = false;
    /// Whether it leaves the covered window visible.
    bool isTranspirent = false;
    bool isActive = false;
    int winActiveCount = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Fills the texts that code supplies: at the start, and after every change of language.
    virtual void setLocal() {}
    virtual void longScreenFitt();
    virtual void startAnimateTranslation();
    virtual void animateTranslation();
    virtual void endTranslation();
    void beginHide(eTranslation translation);

    WindowFSM windowFSM;
    Button shadow;
    eTranslation apearTranslation = eTranslation::TranslationNone;
    double animDeltaTime = 0;
    double apearTime = 0.3;
    double disapearTime = 0.3;
    bool isAppearAnim = true;
    bool inited = false;

private:
    /// `distance` runs from 0, in place, to 1, out of sight.
    void placeAt(double distance);

    WinAnimDelegate del;
    bool _pulled = false;
};
