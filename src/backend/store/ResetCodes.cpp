#include "backend/store/ResetCodes.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"
#include "backend/store/PrivateFiles.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

// Apps send the code as a number, so it must not begin with a zero.
constexpr int lowestCode = 100'000;
constexpr int highestCode = 999'999;
constexpr auto lifetime = 15min;
// Tries from the address that asked for the code; a stranger's wrong tries leave it whole.
constexpr int triesPerCode = 5;
// Without these limits a guesser could buy new tries by asking for new codes.
constexpr auto countingPeriod = 1h;
constexpr int codesPerAddress = 5;
constexpr int codesPerAccount = 20;
// Wrong tries at an account's codes, which a guesser might spread over codes that others asked for.
constexpr int missesPerAddress = 10;
constexpr auto missPeriodPerAddress = 15min;
constexpr int missesPerAccount = 50;
constexpr auto missPeriodPerAccount = 1h;
constexpr auto mailKeptFor = 24h;

std::string hashOf(int userId, int code)
{
    return sha256Hex(std::to_string(userId) + ':' + std::to_string(code));
}

std::string keyOf(int userId, const std::string& requester)
{
    return std::to_string(userId) + ' ' + requester;
}

} // namespace

ResetCodes::ResetCodes(Database& database, std::filesystem::path outbox)
    : _database(database),
      _outbox(std::move(outbox)),
      _missesByAddress(missesPerAddress, missPeriodPerAddress),
      _missesByAccount(missesPerAccount, missPeriodPerAccount)
{
}

void ResetCodes::issue(int userId, const std::string& email, const std::string& requester)
{
    _database.run("DELETE FROM reset_codes WHERE created <= ?", _database.ago(countingPeriod));
    constexpr const char* counting = "SELECT count(*), min(created) FROM reset_codes WHERE user_id = ?";
    refuseIfAskedTooOften(_database.query(counting + std::string(" AND requester IS ?"), userId, requester),
                          codesPerAddress);
    refuseIfAskedTooOften(_database.query(counting, userId), codesPerAccount);
    // Only the code that this address asked for last counts, so that nobody else can take the owner's code away.
    _database.run("UPDATE reset_codes SET tries_left = 0 WHERE user_id = ? AND requester IS ?", userId, requester);
    const int code = randomNumber(lowestCode, highestCode);
    const int serial = _database.insert(
        "INSERT INTO reset_codes (user_id, code_hash, created, tries_left, requester) VALUES (?, ?, ?, ?, ?)", userId,
        hashOf(userId, code), _database.now(), triesPerCode, requester);
    mail(email, code, serial);
}

void ResetCodes::refuseIfGuessing(int userId, const std::string& requester) const
{
    const std::int64_t now = _database.now();
    const int wait = std::max(_missesByAddress.wait(keyOf(userId, requester), now).value_or(0),
                              _missesByAccount.wait(std::to_string(userId), now).value_or(0));
    if (wait > 0)
        throw Refusal::tooSoon("Too many wrong codes were tried; try again later", wait);
}

bool ResetCodes::check(int userId, int code, const std::string& requester)
{
    refuseIfGuessing(userId, requester);
    auto rows =
        _database.query("SELECT code_hash FROM reset_codes WHERE user_id = ? AND tries_left > 0 AND created > ?",
                        userId, _database.ago(lifetime));
    const std::string guess = hashOf(userId, code);
    bool isRight = false;
    while (rows.executeStep())
        isRight = sameSecret(rows.getColumn(0).getString(), guess) || isRight;
    if (isRight)
        return true;
    _database.run("UPDATE reset_codes SET tries_left = tries_left - 1 WHERE user_id = ? AND tries_left > 0 AND "
                  "requester IS ?",
                  userId, requester);
    _missesByAddress.count(keyOf(userId, requester), _database.now());
    _missesByAccount.count(std::to_string(userId), _database.now());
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

void ResetCodes::mail(const std::string& email, int code, int serial)
{
    makePrivateFolder(_outbox);
    removeOldMail();
    const std::string name = utcText(_database.now(), "yyyyMMdd-HHmmss-") + std::to_string(serial) + ".eml";
    writePrivateFile(_outbox / name,
                     "To: " + email + "\nSubject: Your Tarvelo code\n\nYour code: " + std::to_string(code) +
                         "\n\nType it into the app within " + std::to_string(lifetime.count()) +
                         " minutes to set a new password.\nIf you did not ask for it, ignore this message.\n");
}

void ResetCodes::removeOldMail()
{
    // A mailer may be taking files away at this very moment, so errors are no reason to stop.
    std::error_code ignored;
    const auto limit = std::filesystem::file_time_type::clock::now() - mailKeptFor;
    for (const auto& file : std::filesystem::directory_iterator(_outbox)) {
        if (file.path().extension() == ".eml" && file.last_write_time(ignored) < limit)
            std::filesystem::remove(file, ignored);
    }
}

} // namespace backend
