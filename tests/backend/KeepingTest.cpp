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
    EXPECT_EQ(put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}).status, 200);
    const int olderCode = takeMailedCode();
    ASSERT_EQ(uploadSave(ana, "cloud save", 5).status, 200);
    const std::string code = uploadTransfer(ana, "transfer save");
    const int bo = newPlayer("Bo");
    ASSERT_EQ(chat(ana, bo, "привет").status, 201);
    const Json duel = {{"client_id", "abcdefghijkl"},
                       {"user_1_id", ana},
                       {"user_2_id", bo},
                       {"is_offline_pvp", false},
                       {"quiz_type", 0},
                       {"state_type", 6},
                       {"last_change_time", "2024-03-05"},
                       {"full_data", R"({"player1Name":"Аня"})"}};
    ASSERT_EQ(post("/battles", duel).status, 201);
    server.reset();
    const auto database = [this] {
        return SQLite::Database((options.dataDir / "server.db3").string(), SQLite::OPEN_READWRITE);
    };
    withoutBoardCounts(options.dataDir / "server.db3");
    database().exec(
        "ALTER TABLE reset_codes DROP COLUMN requester; DROP TABLE known_addresses;"
        "DROP INDEX cloud_saves_by_uploader; DROP INDEX transfers_by_uploader; DROP INDEX transfers_by_id;"
        "ALTER TABLE cloud_saves DROP COLUMN uploader; ALTER TABLE cloud_saves DROP COLUMN size;"
        "ALTER TABLE transfers DROP COLUMN uploader; ALTER TABLE transfers DROP COLUMN uploaded_for;"
        "ALTER TABLE transfers DROP COLUMN size; DROP INDEX battles_by_writer; DROP INDEX messages_by_writer;"
        "ALTER TABLE battles DROP COLUMN writer; ALTER TABLE battles DROP COLUMN size;"
        "ALTER TABLE messages DROP COLUMN writer; ALTER TABLE messages DROP COLUMN size;"
        "PRAGMA user_version = 1");
    restart();
    // The saves stored before are measured, and a transfer save is counted for the id that it was uploaded under.
    EXPECT_EQ(database().execAndGet("SELECT sum(size) FROM cloud_saves").getInt(), 10);
    EXPECT_EQ(database().execAndGet("SELECT group_concat(uploaded_for || ' ' || size) FROM transfers").getString(),
              std::to_string(ana) + " 13");
    EXPECT_EQ(download(code).body, "transfer save");
    // So are duels and chat lines, in bytes, and they count for no address.
    EXPECT_EQ(database()
                  .execAndGet("SELECT group_concat(size) FROM (SELECT size FROM battles WHERE writer IS NULL UNION ALL"
                              " SELECT size FROM messages WHERE writer IS NULL)")
                  .getString(),
              "24,12");
    EXPECT_EQ(chat(bo, ana, "hola").status, 201);
    EXPECT_EQ(put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}).status, 200);
    EXPECT_EQ(put("/users/log-in-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id(), ana);

    // A code mailed before the upgrade has no address that asked for it, so it counts for any, until it expires.
    const Json change = {{"email", "ana@example.org"}, {"password", "beaver34"}, {"code", olderCode}};
    callingFrom = "127.0.0.2";
    EXPECT_EQ(put("/users/check-email-recovery-code", {{"email", "ana@example.org"}, {"code", olderCode}}).status, 200);
    EXPECT_EQ(post("/users/change-password", change).id(), ana);
    EXPECT_TRUE(isRefused(post("/users/change-password", change), 403, 2)) << "a code sets the password once";
}

// What the app sets aside is a file that cannot be read, never one that a faulty upgrade of ours fails on.
TEST_F(BackendKeeping, OnlyAFileThatCannotBeReadIsCalledUnreadable)
{
    const auto startFailure = [&]() -> std::string {
        try {
            restart();
            return "none";
        } catch (const UnreadableData&) {
            return "unreadable";
        } catch (const NewerData&) {
            return "newer";
        } catch (const std::exception&) {
            return "other";
        }
    };
    server.reset();
    const std::string file = (options.dataDir / "server.db3").string();
    // The column that the upgrade adds is there already.
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 1");
    EXPECT_EQ(startFailure(), "other");
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 7");
    EXPECT_EQ(startFailure(), "newer");
    std::filesystem::resize_file(file, 100);
    EXPECT_EQ(startFailure(), "unreadable");
}

} // namespace
} // namespace backend::testing
