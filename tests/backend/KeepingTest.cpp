#include "BackendFixture.h"

#include "backend/Secrets.h"

#include <SQLiteCpp/Database.h>

namespace backend::testing {
namespace {

class BackendKeeping : public BackendFixture {
protected:
    Answer download(const std::string& code) { return put("/dumps/download/" + code, {{"device_hash", "new phone"}}); }
};

TEST_F(BackendKeeping, EachUserKeepsTenTransferCodesWhateverOthersUpload)
{
    const int ana = newPlayer("Ana");
    const std::string anasFirst = uploadTransfer(ana, "ana 0");
    const std::string anonymousFirst = uploadTransfer(0, "anonymous 0");
    const std::string strangersFirst = uploadTransfer(424242, "stranger 0");
    const std::string anasSupport = uploadTransfer(ana, "ana's support save", "technical_support");
    for (int upload = 1; upload < 10; ++upload) {
        uploadTransfer(ana, "ana " + std::to_string(upload));
        uploadTransfer(0, "anonymous " + std::to_string(upload));
        uploadTransfer(424242, "stranger " + std::to_string(upload));
    }
    for (int upload = 0; upload < 12; ++upload) {
        uploadTransfer(ana, "support", "technical_support");
        uploadTransfer(0, "anonymous later");
    }
    EXPECT_EQ(download(anasFirst).body, "ana 0");
    EXPECT_EQ(download(anonymousFirst).body, "anonymous 0");
    EXPECT_EQ(download(strangersFirst).body, "stranger 0");
    EXPECT_TRUE(isRefused(get("/dumps/download/ts/" + anasSupport), 404));

    uploadTransfer(ana, "ana 10");
    EXPECT_TRUE(isRefused(download(anasFirst), 404));
    letPass(std::chrono::days(30));
    EXPECT_TRUE(isRefused(download(anonymousFirst), 404));
}

TEST_F(BackendKeeping, AnOlderDatabaseIsUpgradedInPlace)
{
    const int ana = post("/users/register-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id();
    server.reset();
    withoutBoardCounts(options.dataDir / "server.db3");
    {
        SQLite::Database older((options.dataDir / "server.db3").string(), SQLite::OPEN_READWRITE);
        older.exec(
            "ALTER TABLE reset_codes DROP COLUMN requester; DROP TABLE known_addresses; PRAGMA user_version = 1");
    }
    restart();
    EXPECT_EQ(put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}).status, 200);
    EXPECT_EQ(put("/users/log-in-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id(), ana);
}

} // namespace
} // namespace backend::testing
