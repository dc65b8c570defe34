/*
 * Declares the duel leaderboard window, whose start-up request hands its users to a coroutine that
 * builds the rows.
 */
#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Window.h"

/// The leaderboard of duel scores.
class PvpRaiting : public Window {
private:
    void Start() override;
    Routine showRows(std::vector<UserInfo> users);

    Button backButton{this, "backButton", &PvpRaiting::backClicked};
    ScrollView scroll{this, "list"};
    Node emptyState{this, "emptyState"};
};
