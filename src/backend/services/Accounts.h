#pragma once

#include "backend/api/Router.h"
#include "backend/services/VkTokens.h"
#include "backend/store/KnownAddresses.h"
#include "backend/store/Players.h"
#include "backend/store/ResetCodes.h"
#include "backend/store/Throttle.h"

namespace backend {

/// The calls that tie a user id to an e-mail address or a social account, and that reset a password.
class Accounts {
public:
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

    const ServerOptions& _options;
    Database& _database;
    Players _players;
    KnownAddresses _knownAddresses;
    ResetCodes _resetCodes;
    VkTokens _vkTokens;
    Throttle _passwordsByAddress;
    Throttle _passwordsByStrangers;
    Throttle _registrationsByAddress;
};

} // namespace backend
