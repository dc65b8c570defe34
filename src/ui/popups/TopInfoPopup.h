#pragma once

#include "ui/Popup.h"

using ClosePopupDel = std::function<void()>;

/// A short notice that slides in from the top.
class TopInfoPopup : public Popup {
public:
    /// With a time of 0 it stays until it is tapped away.
    static Ref<TopInfoPopup> push(const Text& text, double autoCloseTime);
    Ref<TopInfoPopup> setClosePopupDel(ClosePopupDel action);

    void backClicked() override;

private:
    Label info{this, "text"};
    Button body{this, "body", &TopInfoPopup::backClicked};
    ClosePopupDel cloaseDel;
};
