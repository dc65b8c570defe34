#pragma once

#include "ui/Window.h"

/// Lists every category of the course words.
class CategoryesListWin : public Window {
private:
    void Start() override;
    Routine createRows();

    Button backButton{this, "backButton", &CategoryesListWin::backClicked};
    ScrollView scroll{this, "scroll"};
};
