#pragma once

#include "ui/Popup.h"

using LaderShowedDel = std::function<void()>;

/// A spinner on the window stack that blocks everything until its owner hides it.
class OldLoader : public Popup {
public:
    static constexpr auto templatePath = "Prefabs/Popups/Loader";

    /// Over the account windows, which have a spinner of their own, the loader is never shown; hiding it is harmless.
    static Ref<OldLoader> showLoader();
    /// Hides the loader if it still exists.
    static void hide(const Ref<OldLoader>& loader);

    void hideLoader();
    /// It still blocks.
    void setInvisible();
    void setAhowEndDel(LaderShowedDel action) { showEndDel = std::move(action); }
    void setProgress(double /*t*/) {}

    void appear() override;
    void esqapeClicked() override {}
    void hideSelf(eTranslation translation) override;

private:
    void startAnimateTranslation() override { animDeltaTime = 0; }
    void animateTranslation() override;
    void endTranslation() override;

    Image backImg{this, "backdrop"};
    Node loaderImg{this, "spinner"};
    double targetAlpha = 0.3;
    LaderShowedDel showEndDel;
};
