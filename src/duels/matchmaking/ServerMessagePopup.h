#pragma once

#include "ui/Popup.h"

/// A notice of something another player did, with a button that leads there.
class ServerMessagePopup : public Popup {
public:
    /// Dropped when the current window takes no notice of that kind. The texts are shown as they stand.
    static void push(int buttleId, const QString& title, const QString& msg, ServMessType type, int senderId);

private:
    void goToClicked();

    Label title{this, "title"};
    Label info{this, "info"};
    Button goToButton{this, "goToButton", &ServerMessagePopup::goToClicked};
    Button closeButton{this, "closeButton", &Window::backClicked};
    /// The duel's server id, if the notice is about one.
    int buttleId = 0;
};
