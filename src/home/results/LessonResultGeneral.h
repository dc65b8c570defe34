#pragma once

#include "home/statistics/BaseView.h"

/// The minutes and hints that a lesson took, counting up from nothing.
class LessonResultGeneral : public BaseView {
public:
    void Init(int lesson) override;

private:
    void showShare(int seconds, int hints, double share) const;

    Label timeValueLabel{this, "timeValue"};
    Label hintsValueLabel{this, "hintsValue"};
};
