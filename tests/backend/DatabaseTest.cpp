#include "backend/store/Database.h"
#include "backend/Secrets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace backend::testing {
namespace {

TEST(BackendDatabase, AReadGoesOnWhileAWriteHoldsTheDatabaseAndSeesOnlyWhatIsCommitted)
{
    initSecrets();
    const QTemporaryDir folder;
    Database database(folder.filePath("server.db3").toStdString(), [] { return std::chrono::system_clock::now(); });
    const auto players = [&database] {
        return database.read([&] { return *database.number("SELECT count(*) FROM users"); });
    };

    std::promise<void> written, released;
    auto writer = std::async(std::launch::async, [&] {
        database.transact([&] {
            database.run("INSERT INTO users (name) VALUES ('Ana')");
            written.set_value();
            released.get_future().wait();
            return 0;
        });
    });
    written.get_future().wait();
    auto reader = std::async(std::launch::async, players);
    const bool isAnswered = reader.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    released.set_value();
    writer.get();
    ASSERT_TRUE(isAnswered);
    EXPECT_EQ(reader.get(), 0);
    EXPECT_EQ(players(), 1);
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
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return *database.number("SELECT count(*) FROM server");
            });
        }));
    }
    for (auto& read : reads) {
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(read.get(), 1);
    }
}

} // namespace
} // namespace backend::testing
