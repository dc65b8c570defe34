#pragma once

#include "ui/Popup.h"

/// Announces a new halo: the ring around the learner's avatar changes from the old colour to the new one.
class GetOreolWin : public Popup {
public:
    static Ref<GetOreolWin> push();
    void setOreol(int id);
    void appear() override;

private:
    void Start() override;

    Label newOreolLabel{this, "text"};
    Label oreolNameLabel{this, "oreolName"};
    Image avatarBorder{this, "avatarBorder"};
    Node avatarBack{this, "avatarBack"};
    Image avatar{this, "avatar"};
    Button okButton{this, "okButton", &GetOreolWin::backClicked};
    int oreolId = 0;
};
