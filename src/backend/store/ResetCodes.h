#pragma once

#include <filesystem>
#include <string>

namespace backend {

class Database;

/// The codes that let a learner set a new password. Only a user's latest one counts, for a short time and a few
/// tries. A code leaves the server only as a mail in the outbox folder.
class ResetCodes {
public:
    ResetCodes(Database& database, std::filesystem::path outbox);

    /// Refuses the call when the user has asked too often.
    void issue(int userId, const std::string& email);
    /// A wrong code uses up a try, so the transaction must be committed whatever the answer.
    bool check(int userId, int code);
    void revoke(int userId);

private:
    void mail(const std::string& email, int code, int serial);
    void removeOldMail();

    Database& _database;
    std::filesystem::path _outbox;
};

} // namespace backend
