#pragma once

#include "storage/records/GameType.h"
#include "ui/Popup.h"

/// Lets the learner choose the exercise of their own rating record, and run it again.
class ChangeRaitingType : public Popup {
public:
    static Ref<ChangeRaitingType> push();

    void varBtnClicked() { runRecord(GameType::GameTypeVariants); }
    void sentBtnClicked() { runRecord(GameType::GameTypeKeyboard); }
    void keybBtnClicked() { runRecord(GameType::GameTypeFullKeyboard); }

private:
    void runRecord(GameType type);

    Button variantsButton{this, "variantsButton", &ChangeRaitingType::varBtnClicked};
    Button lettersButton{this, "lettersButton", &ChangeRaitingType::sentBtnClicked};
    Button keyboardButton{this, "keyboardButton", &ChangeRaitingType::keybBtnClicked};
    Button closeButton{this, "closeButton", &ChangeRaitingType::backClicked};
};
