#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "duels/bot/BotSave.h"
#include "server/game/ServerConnector.h"

/// The built-in opponent. Its duels live on this device alone, and like a person it takes its time to answer.
class Bot : public SingletoneBehaviour<Bot> {
public:
    /// Its profile, which the favourites table keeps.
    static std::optional<UserInfo> getBot();
    /// Puts its profile back into the favourites from the shipped progress file, should the table have lost it.
    static void restoreProfile();
    static bool isBot(const UserInfo& p);
    static bool isBot(const ChallengesInfo& challenges);

    /// Makes the challenges and the moves that are due.
    static void answer();
    /// One step in a duel that waits for the bot: accepting, defending or attacking.
    static void botStep(ChallengesInfo& challenge);
    /// Plans the next move in every duel that waits for the bot and has none planned.
    static void scheduleAnswer();
    /// Seconds until a newly planned move.
    static int getAnserDelta();
    /// Plans the week of challenges that follows the duel tutorial.
    static void ScheduleAttackTime();
    /// Leaves reminders for the planned moves and challenges.
    static void schedulePushes();

    void saveChallenges();
    /// Hands over the saved duels, if there are any and the learner has a server user. The bot rests until this runs.
    Routine GetBattlesList(battlesDelegate del);

private:
    void Update() override;

    BotSave _save;
    bool _isPlaying = false;
    double updateTime = 0;
};
