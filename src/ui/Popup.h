#pragma once

#include "ui/Window.h"

/// A window that leaves the covered one visible behind a dimming shadow. A tap on the shadow closes it.
class Popup : public Window {
public:
    Popup() { isTranspirent = true; }

    void setAnimation(eTranslation translation, bool isAppearAnim, WinAnimDelegate del) override;

protected:
    virtual void createShadow();
    virtual void shadowClicked();
};

/// A pop-up whose shadow swallows taps.
class BlockingPopup : public Popup {
protected:
    void shadowClicked() override {}
};
