#pragma once

#include "ui/Window.h"

/// Lets the learner pick the picture that other players see.
class AvatarChoiseWin : public Window {
public:
    /// Runs after an avatar was confirmed and the window has closed.
    void setOkDelegate(BtnCalback action) { okCallback = std::move(action); }
    void btnClicked(int i);
    void okClicked();

private:
    void Start() override;
    void ActiveBtn(const Button& button);
    void DisactiveBtn(const Button& button) const;

    Button backButton{this, "backButton", &AvatarChoiseWin::backClicked};
    Button okButton{this, "okButton", &AvatarChoiseWin::okClicked};
    Node grid{this, "avatars"};
    std::vector<Button> buttons;
    Button activeBtn;
    BtnCalback okCallback;
};
