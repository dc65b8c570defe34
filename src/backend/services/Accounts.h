#pragma once

#include "backend/api/Router.h"
#include "backend/net/TurnQueue.h"
#include "backend/services/VkTokens.h"
#include "backend/store/KnownAddresses.h"
#include "backend/store/Players.h"
#include "backend/store/ResetCodes.h"
#include "backend/store/Throttle.h"

#include <atomic>

namespace backend {

/// The calls that tie a user id to an e-mail address or a social account, and that reset a password.
class Accounts {
public:
    /// Each password hash takes 19 MiB for as long as it runs, so only so many run at once: the calls that hash wait
    /// for the workers' places for hashing, and one that would hash beyond them all the same is answered 503 with
    /// `Retry-After`.
    static constexpr int mostHashingAtOnce = TurnQueue::mostHashing;

    Accounts(Router& router, Database& database, const ServerOptions& options);

    /// The chores of the timer: codes and known addresses that count no more, and the outbox.
    void forgetExpired();
    void pruneOutbox() { _resetCodes.pruneOutbox(); }

private:
    Reply registerByEmail(const Request& request);
    Reply logInByEmail(const Request& request);
    Reply signInBySocialNetwork(const Request& request);
    Reply sendResetCode(const Request& request);
    Reply checkResetCode(const Request& request);
    Reply changePassword(const Request& request);

    std::optional<int> userWithEmail(const std::string& email);
    int requireUserWithEmail(const std::string& email);
    int userForNewAccount(int deviceUserId);
    void refuseIfGuessingPasswords(const std::string& email, const std::string& caller, bool isKnown);
    /// Does `work`, which hashes a password, in one of the places for hashing, or refuses the call.
    template <class Work>
    auto hashing(Work work);

    const ServerOptions& _options;
    Database& _database;
    Players _players;
    KnownAddresses _knownAddresses;
    ResetCodes _resetCodes;
    VkTokens _vkTokens;
    Throttle _passwordsByAddress;
    Throttle _passwordsByStrangers;
    Throttle _registrationsByAddress;
    std::atomic<int> _hashing = 0;
};

} // namespace backend
