#pragma once

#include "backend/store/Outbox.h"
#include "backend/store/Throttle.h"

#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <string>

namespace backend {

class Database;

/// The codes that let a learner set a new password. A code counts for a short time and a few tries, only for the
/// address that asked for it, and only the latest that it asked for. A code leaves the server only as a mail in the
/// outbox folder. `requester` is always the caller's address, and `isKnown` tells whether the account knows it:
/// strangers share one allowance for each account, which never holds a known address back.
class ResetCodes {
public:
    ResetCodes(Database& database, std::filesystem::path outbox, std::size_t throttleKeys);

    /// Refuses the call when the address, or strangers together, have asked too often for the user's codes.
    void issue(int userId, const std::string& email, const std::string& requester, bool isKnown);
    /// Refuses the call when the address, or strangers together, have tried too many wrong codes of late.
    void refuseIfGuessing(int userId, const std::string& requester, bool isKnown) const;
    /// A wrong code uses up a try, so the transaction must be committed whatever the answer.
    bool check(int userId, int code, const std::string& requester, bool isKnown);
    void revoke(int userId);

    /// For the timer: removes the codes that count no more, and mails that are old or beyond the outbox's room.
    void forgetExpired();
    void pruneOutbox() { _outbox.prune(); }

private:
    void refuseIfAskedTooOften(SQLite::Statement counting, int most);
    void mail(const std::string& email, int code, int serial);

    Database& _database;
    Outbox _outbox;
    Throttle _codesForStrangers;
    Throttle _missesByAddress;
    Throttle _missesByStrangers;
};

} // namespace backend
