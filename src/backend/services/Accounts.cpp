#include "backend/services/Accounts.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/services/BoundedPlace.h"
#include "backend/services/SocialIdentity.h"
#include "backend/store/Database.h"

#include <algorithm>

namespace backend {
namespace {

// The "code" values that the apps have messages for.
constexpr int unknownEmailCode = 1;
constexpr int wrongPasswordCode = 2;
constexpr int expiredResetCode = 2;

constexpr std::size_t longestEmail = 254;
constexpr std::size_t shortestPassword = 6;

// Log-ins, right or wrong, that an address may try for one account, and all the addresses that the account does not
// know together.
constexpr int passwordsPerAddress = 10;
constexpr int passwordsForStrangers = 100;
constexpr std::chrono::minutes passwordPeriod{15};
// Accounts that one address may register: a classroom behind one address registers at once.
constexpr int registrationsPerAddress = 100;
constexpr std::chrono::hours registrationPeriod{1};

bool containsAnyOf(std::string_view text, std::string_view characters)
{
    return text.find_first_of(characters) != std::string_view::npos;
}

/// The address goes into a mail header, so it may hold nothing that could end it or add a recipient.
std::string validEmail(const JsonBody& body)
{
    std::string email = folded(body.text("email"));
    const bool hasControls = std::ranges::any_of(email, [](unsigned char byte) { return byte <= ' '; });
    if (email.size() > longestEmail || std::ranges::count(email, '@') != 1 || !containsAnyOf(email, ".") ||
        hasControls || containsAnyOf(email, ",;<>"))
        throw Refusal(Status::BadRequest, "This is not an e-mail address");
    return email;
}

const std::string& validPassword(const JsonBody& body)
{
    constexpr std::string_view letters = lettersAndDigits.substr(0, lettersAndDigits.find('0'));
    constexpr std::string_view digits = lettersAndDigits.substr(letters.size());
    const std::string& password = body.text("password");
    if (password.size() < shortestPassword || !containsAnyOf(password, letters) || !containsAnyOf(password, digits))
        throw Refusal(Status::BadRequest, "A password needs six characters, a Latin letter and a digit");
    return password;
}

Reply loggedIn(int userId)
{
    return Reply::json({{"id", userId}});
}

} // namespace

template <class Work>
auto Accounts::hashing(Work work)
{
    // The workers give at most as many calls of these routes a thread at once, so a place is always free for them;
    // the bound holds for a call that comes another way too. It is taken before any allowance is counted, so that a
    // call turned away for it costs the caller nothing.
    const BoundedPlace place(_hashing, mostHashingAtOnce, Refusal::busy("Too many passwords are being checked"));
    return work();
}

Accounts::Accounts(Router& router, Database& database, const ServerOptions& options)
    : _options(options),
      _database(database),
      _players(database),
      _knownAddresses(database),
      _resetCodes(database, options.dataDir / "outbox", options.throttleKeys),
      _vkTokens(options),
      _passwordsByAddress(passwordsPerAddress, passwordPeriod, options.throttleKeys),
      _passwordsByStrangers(passwordsForStrangers, passwordPeriod, options.throttleKeys, Throttle::WhenFull::KeepWait),
      _registrationsByAddress(registrationsPerAddress, registrationPeriod, options.throttleKeys)
{
    constexpr auto hashes = Router::Kind::HashesPassword;
    router.add("POST /users/register-by-email", this, &Accounts::registerByEmail, hashes);
    router.add("PUT /users/log-in-by-email", this, &Accounts::logInByEmail, hashes);
    router.add("PUT /users/sign-in-by-social-network", this, &Accounts::signInBySocialNetwork,
               Router::Kind::OwnTransactions);
    router.add("PUT /users/generate-email-recovery-code", this, &Accounts::sendResetCode);
    router.add("PUT /users/check-email-recovery-code", this, &Accounts::checkResetCode);
    router.add("POST /users/change-password", this, &Accounts::changePassword, hashes);
}

Reply Accounts::registerByEmail(const Request& request)
{
    const JsonBody body(request.body);
    const std::string email = validEmail(body);
    const std::string& password = validPassword(body);
    const std::string hash = hashing([&] {
        // Before the hash, which is what a flood of registrations would cost.
        if (const auto wait = _registrationsByAddress.take(request.caller, _database.now()))
            throw Refusal::tooSoon("Too many accounts were registered from this address; try again later", *wait);
        return hashPassword(password, _options.passwordCost);
    });
    return _database.transact([&] {
        if (userWithEmail(email))
            throw Refusal(Status::Conflict, "This e-mail address is taken");
        // Apps that send no "id" get a new user, as before.
        const int userId = userForNewAccount(body.optionalNumber("id").value_or(0));
        _database.run("INSERT INTO email_accounts (user_id, email, password_hash) VALUES (?, ?, ?)", userId, email,
                      hash);
        _knownAddresses.remember(userId, request.caller);
        return loggedIn(userId);
    });
}

Reply Accounts::logInByEmail(const Request& request)
{
    const JsonBody body(request.body);
    const std::string email = folded(body.text("email"));
    struct Account {
        int userId;
        std::string hash;
        bool isKnown;
    };
    const Account account = _database.transact([&] {
        auto row = _database.query("SELECT user_id, password_hash FROM email_accounts WHERE email = ?", email);
        if (!row.executeStep())
            throw Refusal(Status::NotFound, "No account has this e-mail address", unknownEmailCode);
        const int userId = row.getColumn(0).getInt();
        return Account{userId, row.getColumn(1).getString(), _knownAddresses.isKnown(userId, request.caller)};
    });
    const bool matches = hashing([&] {
        refuseIfGuessingPasswords(email, request.caller, account.isKnown);
        return passwordMatches(account.hash, body.text("password"));
    });
    if (!matches)
        throw Refusal(Status::Forbidden, "The password is wrong", wrongPasswordCode);
    _passwordsByAddress.forget(email + ' ' + request.caller);
    // A log-in writes nothing else, so a full disk is no reason to refuse it.
    try {
        _database.transact([&] {
            _knownAddresses.remember(account.userId, request.caller);
            return 0;
        });
    } catch (const SQLite::Exception& error) {
        _options.log(std::string("log-in: the address could not be kept: ") + error.what());
    }
    return loggedIn(account.userId);
}

/// Every try counts before the password is checked, so that tries made at once cannot slip past the limit; a right
/// password then clears its address's count. Strangers' tries never hold back an address that the account knows,
/// and a try that strangers' allowance refuses costs the caller nothing of its own.
void Accounts::refuseIfGuessingPasswords(const std::string& email, const std::string& caller, bool isKnown)
{
    const std::int64_t now = _database.now();
    const std::string key = email + ' ' + caller;
    auto wait = _passwordsByAddress.take(key, now);
    if (!wait && !isKnown) {
        wait = _passwordsByStrangers.take(email, now);
        if (wait)
            _passwordsByAddress.refund(key, now);
    }
    if (wait)
        throw Refusal::tooSoon("Too many log-ins were tried for this account; try again later", *wait);
}

Reply Accounts::signInBySocialNetwork(const Request& request)
{
    const JsonBody body(request.body);
    const auto identity = SocialIdentity::verified(body, _options.testMode, _vkTokens, request.caller);
    return _database.transact([&] {
        auto known =
            _database.query("SELECT user_id, provider_user_id FROM social_accounts WHERE provider = ? AND account = ?",
                            identity.provider, identity.account);
        if (known.executeStep()) {
            if (known.getColumn(1).getString() != identity.providerUserId)
                throw Refusal(Status::Forbidden, "The token belongs to another user");
            return loggedIn(known.getColumn(0).getInt());
        }
        const int userId = userForNewAccount(body.optionalNumber("id").value_or(0));
        _database.run("INSERT INTO social_accounts (user_id, provider, account, provider_user_id) VALUES (?, ?, ?, ?)",
                      userId, identity.provider, identity.account, identity.providerUserId);
        return loggedIn(userId);
    });
}

Reply Accounts::sendResetCode(const Request& request)
{
    const std::string email = validEmail(JsonBody(request.body));
    const int userId = requireUserWithEmail(email);
    _resetCodes.issue(userId, email, request.caller, _knownAddresses.isKnown(userId, request.caller));
    return Reply::json({{"_email_is_sent", "true"}});
}

Reply Accounts::checkResetCode(const Request& request)
{
    const JsonBody body(request.body);
    const int userId = requireUserWithEmail(validEmail(body));
    // Returned rather than thrown, so that the used try is committed.
    if (!_resetCodes.check(userId, body.number("code"), request.caller,
                           _knownAddresses.isKnown(userId, request.caller)))
        return Refusal(Status::Forbidden, "The code is wrong or has expired").reply();
    return Reply::json("ok");
}

Reply Accounts::changePassword(const Request& request)
{
    const JsonBody body(request.body);
    const std::string email = validEmail(body);
    const std::string& password = validPassword(body);
    // A guesser who is turned away costs no hash.
    _database.transact([&] {
        const int userId = requireUserWithEmail(email);
        _resetCodes.refuseIfGuessing(userId, request.caller, _knownAddresses.isKnown(userId, request.caller));
        return 0;
    });
    const std::string hash = hashing([&] { return hashPassword(password, _options.passwordCost); });
    return _database.transact([&] {
        const int userId = requireUserWithEmail(email);
        if (!_resetCodes.check(userId, body.number("code"), request.caller,
                               _knownAddresses.isKnown(userId, request.caller)))
            return Refusal(Status::Forbidden, "The code is wrong or has expired", expiredResetCode).reply();
        _resetCodes.revoke(userId);
        _database.run("UPDATE email_accounts SET password_hash = ? WHERE user_id = ?", hash, userId);
        // Whoever holds the mailed code is the owner, as much as one who knows the password. The addresses that
        // logged in with the old password may have been someone else's, so they become strangers again.
        _knownAddresses.remember(userId, request.caller);
        _knownAddresses.forgetAllBut(userId, request.caller);
        return loggedIn(userId);
    });
}

void Accounts::forgetExpired()
{
    _resetCodes.forgetExpired();
    _knownAddresses.prune();
}

std::optional<int> Accounts::userWithEmail(const std::string& email)
{
    return _database.number("SELECT user_id FROM email_accounts WHERE email = ?", email);
}

int Accounts::requireUserWithEmail(const std::string& email)
{
    const auto userId = userWithEmail(email);
    if (!userId)
        throw Refusal(Status::NotFound, "No account has this e-mail address");
    return *userId;
}

/// The device's anonymous user becomes the account, with its duels and places. One that has an account is not taken
/// over.
int Accounts::userForNewAccount(int deviceUserId)
{
    const auto hasAccount = _database.number(
        "SELECT 1 FROM email_accounts WHERE user_id = ?1 UNION SELECT 1 FROM social_accounts WHERE user_id = ?1",
        deviceUserId);
    return _players.exists(deviceUserId) && !hasAccount ? deviceUserId : _players.create();
}

} // namespace backend
