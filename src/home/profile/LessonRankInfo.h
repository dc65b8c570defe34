#pragma once

#include "home/profile/RankPopup.h"

/// Explains that a lesson awards a rank.
class LessonRankInfo : public RankPopup {
public:
    static Ref<LessonRankInfo> push();
    void setRank(const QString& rankName);
};
