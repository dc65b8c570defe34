#pragma once

#include "engine/ui/Controls.h"

struct UserInfo;

/// The `Portrait` piece: a player's avatar in its halo, with the exam stars beneath.
class PlayerPortrait : public Component {
public:
    /// The avatar's name may come from another player.
    void show(const QString& avatarName, int oreolId, int examCount);
    void show(const UserInfo& user);

    /// The line about a player's vocabulary; empty for one who has learned nothing yet.
    static QString learnedWordsText(int learned);

private:
    Image avatar{this, "avatar"};
    Node starAnchor{this, "starAnchor"};
};
