/*
 * Plays the computer opponent on the device. GetBattlesList starts it, after which Update
 * regularly runs answer, which makes the challenges that are due and plays the turns whose planned
 * time has passed. The plans are stored through sw(), so they do not live in this object:
 * scheduleAnswer sets the times of answers, in UTC, and ScheduleAttackTime those of new
 * challenges, in local time. Each kind must be compared with its own clock. saveChallenges and
 * GetBattlesList write and load the bot's duels through _save.
 */
#include "duels/bot/Bot.h"

#include "app/base/ConfigManager.h"
#include "duels/PVPController.h"
#include "duels/bot/BotPlay.h"
#include "duels/matchmaking/ServerMessagePopup.h"
#include "duels/tutorial/DuelTutorial.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/reminders/Notifications.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/TryStoring.h"
#include "storage/orm/Connection.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

namespace {

constexpr double checkInterval = 2;
// Attacks are numbered from 1 to 7 in the stored settings, so the loops over them start at 1.
constexpr int attackCount = 7;
constexpr int secondsPerMinute = 60;
constexpr double daysToKeepFinished = 2;

// A time that was never set has a year of 2000 or earlier and must not pass for one long overdue.
// Both arguments have to come from the same clock, UTC or local.
bool isDue(DateTime planned, DateTime now)
{
    constexpr int lastYearOfUnsetTimes = 2000;
    return planned.year() > lastYearOfUnsetTimes && planned < now;
}

// isMyTurn speaks for the learner, so in a running duel with the bot its opposite means that the
// bot is to move.
bool awaitsBot(const ChallengesInfo& duel)
{
    return Bot::isBot(duel) && duel.isCurrent() && !duel.isMyTurn();
}

// Filters a copy of the list, so the controller's own list stays whole, and a caller may play
// turns while it walks through the result.
std::vector<ChallengePtr> duelsAwaitingBot()
{
    std::vector<ChallengePtr> duels = PVPController::instance().getAllChallenges();
    std::erase_if(duels, [](const ChallengePtr& duel) { return !awaitsBot(*duel); });
    return duels;
}

// Makes all overdue challenges in one go: if the times of attacks 1 to 3 have passed, three duels
// are created. The profile is looked up before the mark is stored, so while it is missing an
// attack is not used up and stays due.
void makeDueChallenges()
{
    for (int attack = 1; attack <= attackCount; ++attack) {
        if (sw().getBotAlreadyAttacked(attack) || !isDue(sw().getBotAttackTime(attack), Clock::now()))
            continue;
        // An attack whose mark cannot be stored is not made, or it would be made again at every check.
        if (const std::optional<UserInfo> bot = Bot::getBot();
            bot && tryStoring([attack] { sw().setBotAlreadyAttacked(attack, true); }))
            PVPController::instance().CreateChallenge(*bot, true);
    }
}

/// Accepts or defends, and then attacks.
void playTurn(ChallengesInfo& duel)
{
    Bot::botStep(duel);
    // If the first step has ended the duel or passed the turn to the learner, this one returns
    // without a move.
    Bot::botStep(duel);
    // Only now, for the first step has planned the second.
    tryStoring([&] { sw().removeBotAnswerTime(duel.id); });
    // Before this step the tutorial itself leads the learner to the move.
    if (DuelTutorial::hasReached(DuelTutorial::Step::OpenDuel)) {
        ServerMessagePopup::push(duel.serverId, localize("str_pvp_message_title"),
                                 localize("str_pvp_message_enemy_make_step", duel.enemyName()), ServMessType::PVPEvent,
                                 0);
    }
}

void remind(const QString& key, DateTime localTime)
{
    // An attack that was never planned has no time yet.
    if (localTime <= Clock::now())
        return;
    Notifications::instance().SendPush({key, localize("str_push_title"), localize(key), localTime, {}});
}

} // namespace

// The bot's profile is an ordinary row among the favourites. Without that row the result is empty
// and no challenges are made.
std::optional<UserInfo> Bot::getBot()
{
    return favoritesWorker().getUserInfo(UserInfo::BotServerId);
}

// Does nothing if the profile is there. Otherwise it copies the row from the database shipped with
// the app, and a failure is logged rather than passed on to the caller.
void Bot::restoreProfile()
{
    try {
        if (getBot())
            return;
    } catch (const std::exception& error) {
        // The progress file of the earliest versions has no favourites at all, and no duels to need them.
        Log::info("Bot | the favourites cannot be read | {0}", error);
        return;
    }
    try {
        orm::Connection shipped(
            DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::StreamingAssets),
            orm::OpenMode::ReadOnly);
        const auto bot = shipped.first<UserInfo>("SELECT * FROM Favorites WHERE serverId=?", UserInfo::BotServerId);
        // Thrown only to reach the catch below, so that a missing row and an unreadable database
        // are reported alike.
        if (!bot)
            throw Error("the shipped progress file has no bot");
        favoritesWorker().addFavorites(*bot);
        Log::info("Bot | its profile was missing from the favourites and is back");
    } catch (const std::exception& error) {
        Log::error("Bot | its profile cannot be restored | {0}", error);
    }
}

bool Bot::isBot(const UserInfo& p)
{
    return p.serverId == UserInfo::BotServerId;
}

bool Bot::isBot(const ChallengesInfo& challenges)
{
    return challenges.player1ServId == UserInfo::BotServerId || challenges.player2ServId == UserInfo::BotServerId;
}

void Bot::Update()
{
    updateTime += Clock::deltaTime();
    // With frames of 0.5 the sum is 2 after the fourth, which is not yet enough, so the check runs
    // at the fifth, and the extra 0.5 is dropped.
    if (_isPlaying && updateTime > checkInterval) {
        updateTime = 0;
        answer();
    }
}

void Bot::answer()
{
    // Comes first, because the later steps judge by whose turn it is, and that depends on which
    // seat is the learner's.
    for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
        if (isBot(*duel))
            BotPlay::seatLearner(*duel, sw().getServerId());
    }
    if (DuelTutorial::isComplete())
        makeDueChallenges();
    // Collected only after the new challenges have been made, so those are considered in the same
    // check.
    for (const ChallengePtr& duel : duelsAwaitingBot()) {
        if (isDue(sw().getBotAnswerTime(duel->id), Clock::utcNow()))
            playTurn(*duel);
    }
}

// Does one thing per call: it accepts a waiting duel or answers one cell. playTurn therefore calls
// it twice to get from accepting or defending to the attack.
void Bot::botStep(ChallengesInfo& challenge)
{
    if (!awaitsBot(challenge))
        return;
    // Accepting only changes the state; no cell is touched until the next step.
    if (challenge.isWaiting()) {
        challenge.stateType = StateType::TurnPlayer2Atack;
        return;
    }
    const std::optional<BotPlay::Move> move = BotPlay::chooseMove(challenge);
    if (!move)
        return;
    const auto waiter = PVPController::instance().setMapElementAnswered(challenge, move->i, move->j, move->answers);
    const auto refresh = [] { WinManager::instance().ActiveCurrent(); };
    // The move may already be stored by now or finish later. One branch runs in either case, so
    // the window on top is refreshed with the result.
    if (waiter->isReady())
        refresh();
    else
        waiter->setDel(refresh);
}

void Bot::scheduleAnswer()
{
    const DateTime now = Clock::utcNow();
    // Only a time in the past is replaced, which includes one never set. A plan that still lies
    // ahead stays, so repeated calls do not put the answer off.
    for (const ChallengePtr& duel : duelsAwaitingBot()) {
        // Without a stored time the bot answers at its next check, sooner than planned but in turn.
        if (sw().getBotAnswerTime(duel->id) < now)
            tryStoring([&] { sw().setBotAnswerTime(duel->id, now.addSeconds(getAnserDelta())); });
    }
}

// In seconds. The tutorial's delay is used as it is, while the usual one is configured in minutes
// and stretched at random up to double: 10 gives between 600 and 1200 seconds.
int Bot::getAnserDelta()
{
    if (!DuelTutorial::isComplete())
        return ConfigManager::getBotTutorialAnswerDelay();
    const int minutes = ConfigManager::getBotAnswerDelay();
    return Random::range(minutes, 2 * minutes) * secondsPerMinute;
}

void Bot::ScheduleAttackTime()
{
    if (!DuelTutorial::isComplete())
        return;
    // Counts each delay from now and leaves the marks alone, so an attack already marked as made
    // is not repeated by a new time.
    tryStoring([] {
        for (int attack = 1; attack <= attackCount; ++attack)
            sw().setBotAttackTime(attack, Clock::now().addMinutes(ConfigManager::getBotAttackDelay(attack)));
    });
}

void Bot::schedulePushes()
{
    try {
        for (const ChallengePtr& duel : duelsAwaitingBot()) {
            // Compared in UTC and then converted, since remind expects local time. The attack
            // times below are local already.
            if (const DateTime time = sw().getBotAnswerTime(duel->id); time > Clock::utcNow())
                remind("str_bot_anwered", Clock::toLocal(time));
        }
        for (int attack = 1; attack <= attackCount; ++attack) {
            if (!sw().getBotAlreadyAttacked(attack))
                remind("str_bot_attacked", sw().getBotAttackTime(attack));
        }
    } catch (const std::exception& error) {
        Log::info("schedulePushes: {0}", error);
    }
}

void Bot::saveChallenges()
{
    std::vector<ChallengesInfo> kept;
    for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
        // A finished duel is kept for 2 days after its last change: one from 1.5 days ago is
        // written, one from 2.5 days ago is left out. A running duel is kept at any age.
        const bool isRecent = (Clock::utcNow() - duel->lastChangeTime).totalDays() <= daysToKeepFinished;
        if (isBot(*duel) && (duel->isCurrent() || isRecent))
            kept.push_back(*duel);
    }
    _save.write(kept);
}

Routine Bot::GetBattlesList(battlesDelegate del)
{
    // Starts the interval afresh, for Update has been adding up time even while the bot was not
    // playing.
    updateTime = 0;
    _isPlaying = true;
    // Without a server id above 0 nothing is loaded and del is not passed on, yet the regular
    // checks run from here on.
    if (sw().getServerId() > 0)
        co_await _save.load(std::move(del));
}
