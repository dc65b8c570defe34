#pragma once

#include "backend/store/Throttle.h"

#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <string>

namespace backend {

class Database;

/// The codes that let a learner set a new password. A code counts for a short time and a few tries, and only the
/// latest that each address asked for. A code leaves the server only as a mail in the outbox folder.
/// `requester` is always the caller's address.
class ResetCodes {
public:
    ResetCodes(Database& database, std::filesystem::path outbox);

    /// Refuses the call when the address or all together have asked too often for the user's codes.
    void issue(int userId, const std::string& email, const std::string& requester);
    /// Refuses the call when the address or all together have tried too many wrong codes of late.
    void refuseIfGuessing(int userId, const std::string& requester) const;
    /// A wrong code uses up a try, so the transaction must be committed whatever the answer.
    bool check(int userId, int code, const std::string& requester);
    void revoke(int userId);

private:
    void refuseIfAskedTooOften(SQLite::Statement counting, int most);
    void mail(const std::string& email, int code, int serial);
    void removeOldMail();

    Database& _database;
    std::filesystem::path _outbox;
    Throttle _missesByAddress;
    Throttle _missesByAccount;
};

} // namespace backend
