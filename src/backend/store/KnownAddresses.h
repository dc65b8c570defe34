#pragma once

#include <string>

namespace backend {

class Database;

/// The callers from which each account was registered or logged in to of late. Their calls are never turned away
/// because of what strangers try with the account. Only someone who knows the password can add one.
/// Every call but `prune` runs inside a transaction.
class KnownAddresses {
public:
    /// The most that an account keeps: a new one pushes out the one that was seen longest ago.
    static constexpr int perAccount = 20;

    explicit KnownAddresses(Database& database);

    void remember(int userId, const std::string& caller);
    bool isKnown(int userId, const std::string& caller);
    /// Leaves `caller` the only address that the account knows, as when its owner takes it back with a mailed code.
    void forgetAllBut(int userId, const std::string& caller);
    /// Forgets the callers that have not come back for 90 days.
    void prune();

private:
    Database& _database;
};

} // namespace backend
