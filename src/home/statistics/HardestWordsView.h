#pragma once

#include "home/statistics/BaseView.h"

/// The words that have cost the learner most errors and hints, as chips.
class HardestWordsView : public BaseView {
public:
    void Init() override;
    Routine UpdateInfo() override;

private:
    Node wordsHolder{this, "wordsHolder"};
    Node emptyNote{this, "emptyNote"};
};
