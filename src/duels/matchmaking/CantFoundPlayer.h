#pragma once

#include "ui/Popup.h"

/// Says that a search found nobody.
class CantFoundPlayer : public Popup {
public:
    static Ref<CantFoundPlayer> push();

private:
    Button okButton{this, "okButton", &Window::backClicked};
};
