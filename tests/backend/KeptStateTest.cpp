#include "BackendFixture.h"

#include "backend/api/Signature.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;

class BackendKeptState : public BackendFixture {
protected:
    std::filesystem::path outbox() const { return options.dataDir / "outbox"; }

    std::size_t mailsWaiting() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(outbox()), {}));
    }

    /// Leaves `count` mails in the outbox as a flood would, each a second younger than the one before.
    void fillOutbox(int count)
    {
        std::filesystem::create_directories(outbox());
        const auto newest = std::filesystem::file_time_type::clock::now();
        for (int mail = 0; mail < count; ++mail) {
            const auto file = outbox() / ("20240305-140709-" + std::to_string(1'000'000 + mail) + ".eml");
            std::ofstream(file) << "To: someone@example.org\n";
            std::filesystem::last_write_time(file, newest - std::chrono::seconds(count - mail));
        }
    }

    int rows(const std::string& sql)
    {
        SQLite::Database database((options.dataDir / "server.db3").string(), SQLite::OPEN_READONLY);
        return database.execAndGet(sql).getInt();
    }

    /// The status of a signed call from the loopback `address`; safe on any thread.
    int statusFrom(const std::string& address, const std::string& method, const std::string& path,
                   const std::string& body)
    {
        const std::string random = "fghij67890";
        Wire wire(server->port(), address);
        wire.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nAccess-Rnd: " + random +
                   "\r\nAccess-Hash: " + signatureOf(server->signingKey(), random, method, server->url() + path, body) +
                   "\r\n\r\n" + body);
        const std::string reply = wire.readAll();
        return reply.size() > 12 ? std::stoi(reply.substr(9, 3)) : 0;
    }

    int registered(const std::string& email)
    {
        return post("/users/register-by-email", {{"email", email}, {"password", "otter12"}}).id();
    }
};

TEST_F(BackendKeptState, HonestCallsStayQuickThroughAFloodOfResetCodes)
{
    constexpr int accounts = 40;
    for (int account = 0; account < accounts; ++account)
        registered(at("learner", account) + "@example.org");
    const int honest = newPlayer("honest");
    server.reset();
    fillOutbox(20'000);
    restart();

    std::atomic<bool> flooding = true;
    std::atomic<int> codesSent = 0;
    std::vector<std::thread> attackers;
    for (int address = 2; address < 8; ++address) {
        attackers.emplace_back([&, address] {
            for (int call = 0; flooding; ++call) {
                const Json body{{"email", at("learner", (call + address) % accounts) + "@example.org"}};
                if (statusFrom(at("127.0.0.", address), "PUT", "/users/generate-email-recovery-code", body.dump()) ==
                    200)
                    ++codesSent;
            }
        });
    }
    std::vector<std::chrono::duration<double>> latencies;
    // A read waits for no write, so it may take many of them to see the flood through its first hundred mails.
    for (int call = 0; call < 200 || (codesSent <= 100 && call < 20'000); ++call) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(statusFrom("127.0.0.1", "GET", at("/users/", honest), ""), 200);
        latencies.push_back(std::chrono::steady_clock::now() - start);
    }
    flooding = false;
    for (auto& attacker : attackers)
        attacker.join();

    std::ranges::sort(latencies);
    EXPECT_LT(latencies[latencies.size() * 99 / 100].count(), 0.5)
        << "at the 99th percentile; the median was " << latencies[latencies.size() / 2].count();
    EXPECT_GT(codesSent, 100) << "the flood sent mails";
    server->housekeepNow();
    EXPECT_LE(mailsWaiting(), 10'000u);
}

TEST_F(BackendKeptState, TheOutboxKeepsTheNewestTenThousandMailsOfADay)
{
    const int ana = registered("ana@example.org");
    server.reset();
    fillOutbox(10'050);
    std::filesystem::last_write_time(outbox() / "20240305-140709-1000000.eml",
                                     std::filesystem::file_time_type::clock::now() - 25h);
    std::ofstream(outbox() / "notes.txt") << "not a mail";
    restart();
    server->housekeepNow();
    EXPECT_EQ(mailsWaiting(), 10'001u);
    EXPECT_FALSE(std::filesystem::exists(outbox() / "20240305-140709-1000049.eml"));
    EXPECT_TRUE(std::filesystem::exists(outbox() / "20240305-140709-1000050.eml"));

    // A new mail finds the outbox full and takes the place of the oldest.
    EXPECT_EQ(put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}).status, 200);
    EXPECT_EQ(mailsWaiting(), 10'001u);
    EXPECT_FALSE(std::filesystem::exists(outbox() / "20240305-140709-1000050.eml"));
    EXPECT_EQ(rows("SELECT count(*) FROM reset_codes WHERE user_id = " + std::to_string(ana)), 1);
}

TEST_F(BackendKeptState, CodesGoAfterAnHourAndAddressesAfterNinetyDays)
{
    const int ana = registered("ana@example.org");
    // Each address that logs in to the account is known to it, up to twenty, the latest ones.
    for (int address = 2; address < 23; ++address) {
        letPass(1s);
        callingFrom = at("127.0.0.", address);
        EXPECT_EQ(put("/users/log-in-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id(), ana);
    }
    callingFrom.clear();
    EXPECT_EQ(rows("SELECT count(*) FROM known_addresses"), 20);
    EXPECT_EQ(rows("SELECT count(*) FROM known_addresses WHERE address IN ('127.0.0.1', '127.0.0.2')"), 0);

    EXPECT_EQ(put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}).status, 200);
    letPass(59min);
    server->housekeepNow();
    EXPECT_EQ(rows("SELECT count(*) FROM reset_codes"), 1);
    letPass(1min);
    server->housekeepNow();
    EXPECT_EQ(rows("SELECT count(*) FROM reset_codes"), 0);

    letPass(std::chrono::days(90));
    server->housekeepNow();
    EXPECT_EQ(rows("SELECT count(*) FROM known_addresses"), 0);
}

TEST_F(BackendKeptState, ALogInGoesThroughWhenItsAddressCannotBeKept)
{
    const int ana = registered("ana@example.org");
    {
        SQLite::Database database((options.dataDir / "server.db3").string(), SQLite::OPEN_READWRITE);
        database.exec("CREATE TRIGGER full_disk BEFORE INSERT ON known_addresses BEGIN SELECT RAISE(FAIL, 'disk is "
                      "full'); END");
    }
    callingFrom = "127.0.0.2";
    EXPECT_EQ(put("/users/log-in-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id(), ana);
    EXPECT_NE(log().find("the address could not be kept: disk is full"), std::string::npos) << log();
}

} // namespace
} // namespace backend::testing
