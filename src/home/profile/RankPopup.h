#pragma once

#include "ui/Popup.h"

/// Base of the pop-ups that show a rank's badge and name.
class RankPopup : public Popup {
protected:
    void showRank(const QString& rankName, double badgeSize);

private:
    Label rankNameLabel{this, "rankName"};
    Image rankImg{this, "rankImage"};
    Button okButton{this, "okButton", &RankPopup::backClicked};
};
