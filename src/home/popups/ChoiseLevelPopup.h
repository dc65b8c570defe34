#pragma once

#include "ui/Popup.h"

/// Asks a newcomer which course to begin with, or lets them log in to the account they have.
class ChoiseLevelPopup : public Popup {
public:
    static constexpr auto templatePath = "Prefabs/Popups/ChoiseLevelPopup";
    static Ref<ChoiseLevelPopup> push();

    void beginerClicked() { startCourse(1); }
    void intermidClicked() { startCourse(2); }
    void advancedClicked() { startCourse(3); }
    void ShowLoginWin_OnClick();

private:
    void Start() override;
    void startCourse(int course);

    Button beginerBtn{this, "beginerButton", &ChoiseLevelPopup::beginerClicked};
    Button intermidBtn{this, "intermidButton", &ChoiseLevelPopup::intermidClicked};
    Button advancedBtn{this, "advancedButton", &ChoiseLevelPopup::advancedClicked};
    Button loginBtn{this, "loginButton", &ChoiseLevelPopup::ShowLoginWin_OnClick};
};
