#pragma once

#include "home/profile/RankPopup.h"

/// Announces the rank that a completed lesson has earned.
class GetRankWin : public RankPopup {
public:
    static Ref<GetRankWin> push();
    void setRank(const QString& rankName);

private:
    void Start() override;

    Label youGetRankLabel{this, "text"};
};
