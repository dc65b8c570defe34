/*
 * Keeps the bot's duels as one JSON list in the preferences. load() parses the text in a
 * ThreadTask, turns the elements into duels a few per frame and passes them to the delegate.
 * write() may run before that, and then puts the stored list in front of the new duels. The two
 * share _notLoaded, which tells write() what it still has to carry along.
 */
#include "duels/bot/BotSave.h"

#include "app/base/ThreadTask.h"
#include "duels/bot/Bot.h"
#include "duels/bot/BotPlay.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Preferences.h"
#include "server/http/WireJson.h"
#include "storage/DBBehaviour.h"

#include <nlohmann/json.hpp>

using WireJson::Json;

namespace {

constexpr auto listKey = "challenges";
constexpr int duelsPerFrame = 5;

// An element that throws, cannot be read or is no duel with the bot gives nothing, so one bad
// entry does not cost the others.
std::optional<ChallengesInfo> readBotDuel(const Json& element)
{
    try {
        std::optional<ChallengesInfo> duel = ChallengesInfo::fromDictionary(element);
        return duel && Bot::isBot(*duel) ? duel : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A write before loading can store a duel next to its older copy. The later lastChangeTime wins
// and takes the place of the first copy; with equal times the first one stays.
void keepLatestCopy(std::vector<ChallengesInfo>& duels, ChallengesInfo duel)
{
    const auto kept = std::ranges::find(duels, duel.id, &ChallengesInfo::id);
    if (kept == duels.end())
        duels.push_back(std::move(duel));
    else if (duel.lastChangeTime > kept->lastChangeTime)
        *kept = std::move(duel);
}

} // namespace

Routine BotSave::load(battlesDelegate del)
{
    const QString text = Preferences::getString(key);
    if (text.isEmpty())
        co_return;

    const double startTime = Clock::time();
    Json save;
    QString failure;
    // The lambda fills save and failure by reference, so neither may be read before the wait below
    // is over. It catches its own exceptions and leaves the reason in failure for the report at
    // the end.
    const ThreadTask parse([&] {
        try {
            save = WireJson::parseObject(text);
        } catch (const std::exception& error) {
            failure = formatText("exception = {0}, StackTrace = BotSave::load", error);
        }
    });
    co_await parse.WaitFor();

    std::vector<ChallengesInfo> duels;
    int elementCount = 0;
    if (const Json& elements = WireJson::memberOrNull(save, listKey); elements.is_array()) {
        for (const Json& element : elements) {
            if (std::optional<ChallengesInfo> duel = readBotDuel(element)) {
                BotPlay::seatLearner(*duel, sw().getServerId());
                keepLatestCopy(duels, std::move(*duel));
            }
            // Counts skipped elements too. With 12 elements the routine pauses after the 5th and
            // the 10th, which spreads the work over three frames.
            if (++elementCount % duelsPerFrame == 0)
                co_await nextFrame();
        }
        // Must be set before the delegate or the write below runs. Were it still unset, write()
        // would read the entry again and put the old list in front of the same duels.
        _notLoaded = "";
        del(duels, WWWError::None);
    }

    // Merged copies count as lost as well: 7 elements with one unreadable and one repeated leave 5
    // duels, so the entry is rewritten and the event sent.
    const bool lostSome = std::ssize(duels) < elementCount;
    if (lostSome)
        write(duels);
    if (lostSome || !failure.isEmpty()) {
        ServerConnector::sendEventToOurServer(
            formatText("SpecialEvent Bot parce error isSuccessfull = {0}, dt = {1}, startCount = {2}, endCount = {3}, "
                       "errorInfo = {4}",
                       failure.isEmpty(), Clock::time() - startTime, elementCount, duels.size(), failure));
    }
}

void BotSave::write(const std::vector<ChallengesInfo>& duels)
{
    // Read only once. The entry soon holds the old list plus the new duels, and reading it again
    // at each write would pile up copies.
    if (!_notLoaded)
        _notLoaded = Preferences::getString(key);
    Json elements = WireJson::memberOrNull(WireJson::parse(*_notLoaded), listKey);
    if (!elements.is_array())
        elements = Json::array();
    for (const ChallengesInfo& duel : duels)
        elements.push_back(duel.toDictionary());
    Preferences::setString(key, WireJson::write({{listKey, std::move(elements)}}));
}
