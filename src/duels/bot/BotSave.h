#pragma once

#include "engine/scene/Routine.h"
#include "server/game/ServerConnector.h"

/// The preference entry that holds the duels with the bot.
class BotSave {
public:
    static constexpr auto key = "PVPChallenges2";

    /// Hands over the readable duels, each once. Whatever had to be left out is dropped from the entry and reported
    /// to the server. An entry that is empty or holds no list at all gives no call.
    Routine load(battlesDelegate del);
    /// Replaces the stored duels, but for those of earlier runs as long as they have not been loaded.
    void write(const std::vector<ChallengesInfo>& duels);

private:
    /// The entry as earlier runs left it; empty once it has been loaded, and unset until it is first touched.
    std::optional<QString> _notLoaded;
};
