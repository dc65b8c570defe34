#pragma once

#include "backend/api/Router.h"
#include "backend/services/VkTokens.h"
#include "backend/store/Players.h"
#include "backend/store/ResetCodes.h"
#include "backend/store/Throttle.h"

namespace backend {

/// The calls that tie a user id to an e-mail address or a social account, and that reset a password.
class Accounts {
public:
    Accounts(Router& router, Database& database, const ServerOptions& options);

private:
    Reply registerByEmail(const Request& request);
    Reply logInByEmail(const Request& request);
    Reply signInBySocialNetwork(const Request& request);
    Reply sendResetCode(const Request& request);
    Reply checkResetCode(const Request& request);
    Reply changePassword(const Request& request);

    std::optional<int> userWithEmail(const std::string& email);
    int requireUserWithEmail(const std::string& email);
    int userForNewSocialAccount(int deviceUserId);
    void refuseIfGuessingPasswords(const std::string& email, const std::string& caller);

    const ServerOptions& _options;
    Database& _database;
    Players _players;
    ResetCodes _resetCodes;
    VkTokens _vkTokens;
    Throttle _passwordsByAddress;
    Throttle _passwordsByAccount;
};

} // namespace backend
