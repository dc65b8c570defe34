#pragma once

#include "ui/Popup.h"

/// Tells the learner that the lesson they have just completed will come back for repetition.
class RepeateActive : public Popup {
public:
    static Ref<RepeateActive> push();

private:
    void Start() override;

    Button okButton{this, "okButton", &RepeateActive::backClicked};
};
