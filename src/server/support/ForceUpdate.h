#pragma once

#include "ui/Popup.h"

/// Asks the learner to update an app that the minimum-version service refused, and stays until the version is
/// accepted. Only the store page or quitting leads away.
class ForceUpdate : public BlockingPopup {
public:
    static constexpr auto templatePath = "Prefabs/Popups/ForceUpdate";

    static Ref<ForceUpdate> push();

    /// Opens the store page, or closes once the version is accepted.
    void closeClicked();
    void backClicked() override;
    /// The device's back key offers to quit.
    void esqapeClicked() override;

private:
    void Start() override;

    Label title{this, "title"};
    Label text{this, "text"};
    Button updateButton{this, "updateButton", &ForceUpdate::closeClicked};
};
