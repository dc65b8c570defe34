#pragma once

#include "ui/ProgressGetter.h"
#include "ui/Window.h"

/// The home window, at the bottom of the stack.
// TODO(home): everything but the back key.
class MainWin : public Window {
public:
    Routine CreateMap(ProgressGetter progress);
    void Initialize() {}
    void setJustStarteed() {}
    void esqapeClicked() override;
};
