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
constexpr int triesPerCode = 5;
// Without this limit a guesser could buy new tries by asking for new codes.
constexpr auto countingPeriod = 1h;
constexpr int codesPerPeriod = 5;
constexpr auto mailKeptFor = 24h;

std::string hashOf(int userId, int code)
{
    return sha256Hex(std::to_string(userId) + ':' + std::to_string(code));
}

} // namespace

ResetCodes::ResetCodes(Database& database, std::filesystem::path outbox)
    : _database(database), _outbox(std::move(outbox))
{
}

void ResetCodes::issue(int userId, const std::string& email)
{
    _database.run("DELETE FROM reset_codes WHERE created <= ?", _database.ago(countingPeriod));
    if (_database.number("SELECT count(*) FROM reset_codes WHERE user_id = ?", userId) >= codesPerPeriod)
        throw Refusal(Status::TooManyRequests, "Too many codes were asked for; try again in an hour");
    revoke(userId);
    const int code = randomNumber(lowestCode, highestCode);
    const int serial =
        _database.insert("INSERT INTO reset_codes (user_id, code_hash, created, tries_left) VALUES (?, ?, ?, ?)",
                         userId, hashOf(userId, code), _database.now(), triesPerCode);
    mail(email, code, serial);
}

bool ResetCodes::check(int userId, int code)
{
    auto row = _database.query("SELECT code_hash FROM reset_codes WHERE user_id = ? AND tries_left > 0 AND created > ?",
                               userId, _database.ago(lifetime));
    if (row.executeStep() && sameSecret(row.getColumn(0).getString(), hashOf(userId, code)))
        return true;
    _database.run("UPDATE reset_codes SET tries_left = tries_left - 1 WHERE user_id = ? AND tries_left > 0", userId);
    return false;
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
