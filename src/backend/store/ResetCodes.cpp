#include "backend/store/ResetCodes.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

#include <utility>
#include <vector>

namespace backend {
namespace {

using namespace std::chrono_literals;

// Apps send the code as a number, so it must not begin with a zero.
constexpr int lowestCode = 100'000;
constexpr int highestCode = 999'999;
constexpr auto lifetime = 15min;
// Tries from the address that asked for the code; nobody else's guess is compared with it.
constexpr int triesPerCode = 5;
// Without these limits a guesser could buy new tries by asking for new codes.
constexpr auto countingPeriod = 1h;
constexpr int codesPerAddress = 5;
constexpr int codesForStrangers = 20;
// Wrong tries at an account's codes. Strangers together get so few that a month of guessing from any number of
// addresses finds a code with a chance below one in a thousand: 24 + 30 * 24 wrong tries and one right, of 900,000.
constexpr int missesPerAddress = 10;
constexpr auto missPeriodPerAddress = 15min;
constexpr int missesForStrangers = 24;
constexpr auto missPeriodForStrangers = 24h;

std::string hashOf(int userId, int code)
{
    return sha256Hex(std::to_string(userId) + ':' + std::to_string(code));
}

std::string keyOf(int userId, const std::string& requester)
{
    return std::to_string(userId) + ' ' + requester;
}

} // namespace

ResetCodes::ResetCodes(Database& database, std::filesystem::path outbox, std::size_t throttleKeys)
    : _database(database),
      _outbox(std::move(outbox)),
      _codesForStrangers(codesForStrangers, countingPeriod, throttleKeys, Throttle::WhenFull::KeepWait),
      _missesByAddress(missesPerAddress, missPeriodPerAddress, throttleKeys),
      _missesByStrangers(missesForStrangers, missPeriodForStrangers, throttleKeys, Throttle::WhenFull::KeepWait)
{
}

void ResetCodes::issue(int userId, const std::string& email, const std::string& requester, bool isKnown)
{
    refuseIfAskedTooOften(_database.query("SELECT count(*), min(created) FROM reset_codes WHERE user_id = ? AND "
                                          "requester IS ? AND created > ?",
                                          userId, requester, _database.ago(countingPeriod)),
                          codesPerAddress);
    if (!isKnown) {
        if (const auto wait = _codesForStrangers.take(std::to_string(userId), _database.now()))
            throw Refusal::tooSoon("Too many codes were asked for; try again later", *wait);
    }
    // Only the code that this address asked for last counts.
    _database.run("UPDATE reset_codes SET tries_left = 0 WHERE user_id = ? AND requester IS ?", userId, requester);
    const int code = randomNumber(lowestCode, highestCode);
    const int serial = _database.insert(
        "INSERT INTO reset_codes (user_id, code_hash, created, tries_left, requester) VALUES (?, ?, ?, ?, ?)", userId,
        hashOf(userId, code), _database.now(), triesPerCode, requester);
    mail(email, code, serial);
}

void ResetCodes::refuseIfGuessing(int userId, const std::string& requester, bool isKnown) const
{
    const std::int64_t now = _database.now();
    int wait = _missesByAddress.wait(keyOf(userId, requester), now).value_or(0);
    if (!isKnown)
        wait = std::max(wait, _missesByStrangers.wait(std::to_string(userId), now).value_or(0));
    if (wait > 0)
        throw Refusal::tooSoon("Too many wrong codes were tried; try again later", wait);
}

bool ResetCodes::check(int userId, int code, const std::string& requester, bool isKnown)
{
    refuseIfGuessing(userId, requester, isKnown);
    // The caller's latest code, and any that was mailed before the server kept who asked for it: nothing tells
    // whose those are, so they count for every address until they expire.
    std::vector<int> tried;
    auto rows = _database.query("SELECT id, code_hash, requester IS NULL FROM reset_codes WHERE user_id = ? AND"
                                " (requester IS ? OR requester IS NULL) AND tries_left > 0 AND created > ?"
                                " ORDER BY id DESC",
                                userId, requester, _database.ago(lifetime));
    bool ownSeen = false;
    while (rows.executeStep()) {
        const bool isOwn = rows.getColumn(2).getInt() == 0;
        if (isOwn && std::exchange(ownSeen, true))
            continue;
        if (sameSecret(rows.getColumn(1).getString(), hashOf(userId, code)))
            return true;
        tried.push_back(rows.getColumn(0).getInt());
    }
    for (const int id : tried)
        _database.run("UPDATE reset_codes SET tries_left = tries_left - 1 WHERE id = ?", id);
    const std::int64_t now = _database.now();
    _missesByAddress.count(keyOf(userId, requester), now);
    if (!isKnown)
        _missesByStrangers.count(std::to_string(userId), now);
    return false;
}

/// `counting` gives the number of codes asked for in the counting period and when the first of them was.
void ResetCodes::refuseIfAskedTooOften(SQLite::Statement counting, int most)
{
    counting.executeStep();
    if (counting.getColumn(0).getInt() < most)
        return;
    const std::int64_t oldest = counting.getColumn(1).getInt64();
    const auto wait = oldest + std::chrono::seconds(countingPeriod).count() - _database.now();
    throw Refusal::tooSoon("Too many codes were asked for; try again in an hour", static_cast<int>(wait));
}

void ResetCodes::revoke(int userId)
{
    _database.run("UPDATE reset_codes SET tries_left = 0 WHERE user_id = ?", userId);
}

void ResetCodes::forgetExpired()
{
    _database.transact(
        [this] { return _database.run("DELETE FROM reset_codes WHERE created <= ?", _database.ago(countingPeriod)); });
}

void ResetCodes::mail(const std::string& email, int code, int serial)
{
    const std::string name = utcText(_database.now(), "yyyyMMdd-HHmmss-") + std::to_string(serial) + ".eml";
    _outbox.add(name, "To: " + email + "\nSubject: Your Tarvelo code\n\nYour code: " + std::to_string(code) +
                          "\n\nType it into the app within " + std::to_string(lifetime.count()) +
                          " minutes to set a new password.\nIf you did not ask for it, ignore this message.\n");
}

} // namespace backend
