/*
 * Checks how Database lets reads and writes overlap: what a read sees during a write, how long the
 * write-ahead log grows, and when a read must wait for a connection. Each test has a database of
 * its own in a temporary folder and keeps transactions open on other threads, by a promise or a
 * sleep, while it tries something else. A future from std::async waits for its thread when
 * destroyed, so threads held by a promise are released before an ASSERT can leave the test.
 */
#include "backend/store/Database.h"
#include "backend/Secrets.h"
#include "backend/net/WorkerPool.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace backend::testing {
namespace {

TEST(BackendDatabase, AReadGoesOnWhileAWriteHoldsTheDatabaseAndSeesOnlyWhatIsCommitted)
{
    initSecrets();
    const QTemporaryDir folder;
    // Declared after the folder, so the database is closed before its files are deleted.
    Database database(folder.filePath("server.db3").toStdString(), [] { return std::chrono::system_clock::now(); });
    const auto players = [&database] {
        return database.read([&] { return *database.number("SELECT count(*) FROM users"); });
    };

    std::promise<void> written, released;
    auto writer = std::async(std::launch::async, [&] {
        database.transact([&] {
            database.run("INSERT INTO users (name) VALUES ('Ana')");
            // Signals that the row is written but not committed; the wait on the next line keeps
            // the transaction open.
            written.set_value();
            released.get_future().wait();
            return 0;
        });
    });
    written.get_future().wait();
    // Runs on a thread of its own, so that a read blocked by the writer shows as a missed time
    // limit and not as a hang.
    auto reader = std::async(std::launch::async, players);
    const bool isAnswered = reader.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    released.set_value();
    writer.get();
    ASSERT_TRUE(isAnswered);
    // The read ran before the commit and so counts no users. writer.get() has returned since, so
    // the next count includes Ana.
    EXPECT_EQ(reader.get(), 0);
    EXPECT_EQ(players(), 1);
}

TEST(BackendDatabase, ReadersThatFollowOneAnotherWithoutAPauseLeaveTheLogShort)
{
    initSecrets();
    const QTemporaryDir folder;
    const std::string file = folder.filePath("server.db3").toStdString();
    Database database(file, [] { return std::chrono::system_clock::now(); });
    database.transact([&] { return database.run("CREATE TABLE scratch (bytes TEXT)"); });
    // Each read keeps its view a while after its query, and the next begins before it ends, so that some reader
    // always sees an older state than the last commit.
    std::atomic<bool> writing = true;
    const auto read = [&] {
        while (writing) {
            database.read([&] {
                // SQLite fixes a reader's view at its first query, so the query must come before
                // the sleep for the view to be held during it.
                const auto servers = database.number("SELECT count(*) FROM server");
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return servers;
            });
        }
    };
    std::thread first(read);
    // Half of the 30 milliseconds that a view is held, so the two readers overlap instead of
    // pausing together.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    std::thread second(read);

    // Each write takes the place of the last, so the database stays small whatever the log does.
    const std::string bytes(256 * 1024, 'b');
    std::uintmax_t longest = 0;
    for (int write = 0; write < 200; ++write) {
        database.transact([&] { return database.run("REPLACE INTO scratch (rowid, bytes) VALUES (1, ?)", bytes); });
        // Measured after each write, since it is the peak that counts.
        longest = std::max(longest, std::filesystem::file_size(file + "-wal"));
    }
    writing = false;
    first.join();
    second.join();
    // The 200 writes of 256 KiB come to 50 MiB, so a log that never started over would pass this
    // bound of 32 MiB. SQLite can reuse the log from its start only when no reader still needs it,
    // which these readers hinder.
    EXPECT_LT(longest, std::uintmax_t{32} << 20);
}

TEST(BackendDatabase, EveryWorkerFindsAReadingConnection)
{
    initSecrets();
    const QTemporaryDir folder;
    Database database(folder.filePath("server.db3").toStdString(), [] { return std::chrono::system_clock::now(); });
    // Long reads on all workers but one, then a cheap one on the last, which must not wait for them.
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    std::vector<std::future<int>> reads;
    // Starts at 1, which leaves exactly one of the pool's places for the cheap read.
    for (std::size_t read = 1; read < WorkerPool::mostThreads; ++read) {
        reads.push_back(std::async(std::launch::async, [&database, release] {
            return database.read([&] {
                // The query makes the read take its connection; without a statement it would hold
                // none, as the next test shows.
                database.number("SELECT count(*) FROM server");
                release.wait();
                return 0;
            });
        }));
    }
    auto cheap = std::async(std::launch::async, [&database] {
        return database.read([&database] { return *database.number("SELECT count(*) FROM server"); });
    });
    const bool isAnswered = cheap.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    released.set_value();
    ASSERT_TRUE(isAnswered);
    EXPECT_EQ(cheap.get(), 1);
}

TEST(BackendDatabase, AReadThatMakesNoStatementTakesNoConnection)
{
    initSecrets();
    const QTemporaryDir folder;
    Database database(folder.filePath("server.db3").toStdString(), [] { return std::chrono::system_clock::now(); });
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    std::atomic<int> reading = 0;
    std::vector<std::future<int>> reads;
    for (std::size_t read = 0; read < WorkerPool::mostThreads; ++read) {
        reads.push_back(std::async(std::launch::async, [&database, &reading, release] {
            return database.read([&] {
                const int servers = *database.number("SELECT count(*) FROM server");
                // Counted after the query, so once the count reaches the number of threads, each
                // of them holds a connection.
                ++reading;
                release.wait();
                return servers;
            });
        }));
    }
    while (reading < int(WorkerPool::mostThreads))
        std::this_thread::yield();
    // Every connection is taken: a read that needs none goes on, and one that needs one waits for it.
    auto constant = std::async(std::launch::async, [&database] { return database.read([] { return 7; }); });
    auto counting = std::async(std::launch::async, [&database] {
        return database.read([&database] { return *database.number("SELECT count(*) FROM server"); });
    });
    const bool isAnswered = constant.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Still waiting after another 100 milliseconds, while the long reads keep their connections.
    // This must be asked before the release, after which the count goes through.
    const bool countingWaited = counting.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout;
    released.set_value();
    ASSERT_TRUE(isAnswered);
    EXPECT_EQ(constant.get(), 7);
    EXPECT_TRUE(countingWaited);
    EXPECT_EQ(counting.get(), 1);
    for (auto& read : reads)
        EXPECT_EQ(read.get(), 1);
}

TEST(BackendDatabase, ReadsBeyondTheOpenConnectionsWaitForOneGivenBack)
{
    initSecrets();
    const QTemporaryDir folder;
    Database database(folder.filePath("server.db3").toStdString(), [] { return std::chrono::system_clock::now(); });
    std::vector<std::future<int>> reads;
    for (int read = 0; read < 40; ++read) {
        reads.push_back(std::async(std::launch::async, [&database] {
            return database.read([&database] {
                // Sleeping before the query gives the other threads time to start, so that the
                // reads ask for connections at about the same time.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return *database.number("SELECT count(*) FROM server");
            });
        }));
    }
    for (auto& read : reads) {
        // Without the limit, a connection that was never given back would leave this loop waiting
        // forever at get().
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(read.get(), 1);
    }
}

} // namespace
} // namespace backend::testing
