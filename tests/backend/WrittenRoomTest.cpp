#include "BackendFixture.h"

#include "backend/services/DuelStates.h"
#include "support/ChildTest.h"
#include "support/SmallDisk.h"

#include <functional>
#include <set>

namespace backend::testing {
namespace {

using duel::State;

Json battle(int first, int second, State state, const std::string& fullData)
{
    return {{"client_id", "abcdefghijkl"},      {"user_1_id", first},   {"user_2_id", second},
            {"is_offline_pvp", false},          {"quiz_type", 0},       {"state_type", state},
            {"last_change_time", "2024-03-05"}, {"full_data", fullData}};
}

/// A duel's record of `bytes` bytes.
std::string recordOf(std::size_t bytes, char filler)
{
    const std::string frame = R"({"player1Name":""})";
    return R"({"player1Name":")" + std::string(bytes - frame.size(), filler) + R"("})";
}

class BackendWrittenRoom : public BackendFixture {
protected:
    /// A write that a caller may repeat without end, each time storing `bytes` more from the address that calls.
    struct Write {
        std::string_view call;
        std::function<Answer(std::size_t bytes, int count)> write;
        int status;
    };

    /// Every call that stores rows or files, with what bounds them. The writes above are driven here; the rest are
    /// bounded elsewhere, as their tests show.
    std::vector<Write> writes()
    {
        return {
            {"POST /battles",
             [this](std::size_t bytes, int) {
                 return post("/battles", battle(ana, bo, State::AwaitingAcceptance, recordOf(bytes, 'c')));
             },
             201},
            // Accepting a challenge that someone else made takes its record over, so each is counted for its
            // last writer.
            {"PUT /battles/{n}",
             [this](std::size_t bytes, int) {
                 const std::string writer = callingFrom;
                 callingFrom = "127.0.0.1";
                 const int id = post("/battles", battle(ana, bo, State::AwaitingAcceptance, recordOf(40, 'a'))).id();
                 callingFrom = writer;
                 return put(at("/battles/", id), battle(ana, bo, State::FirstAttacks, recordOf(bytes, 's')));
             },
             200},
            {"POST /chat", [this](std::size_t bytes, int) { return chat(ana, bo, std::string(bytes, 'l')); }, 201},
        };
    }
    const std::set<std::string_view> boundedElsewhere{
        // Uploads meet the room of saves; reports keep the newest; accounts, players and reset codes have their
        // allowances per address, known addresses their 20 an account, and a transfer code its devices.
        "POST /saves/upload/{n}",
        "POST /dumps/upload/{n}",
        "POST /logs",
        "POST /users",
        "POST /users/register-by-email",
        "PUT /users/log-in-by-email",
        "PUT /users/sign-in-by-social-network",
        "PUT /users/generate-email-recovery-code",
        "PUT /users/check-email-recovery-code",
        "POST /users/change-password",
        "PUT /dumps/download/{code}",
        // These change rows of a size of their own, or remove them.
        "PUT /users/{n}",
        "POST /users/log-in/{n}",
        "POST /users/increase-score/{n}/score/{n}",
        "PUT /chat/seen",
        "DELETE /battles/{n}",
        "DELETE /users/{n}",
        // Stores nothing.
        "POST /service.php",
    };

    int ana = newPlayer("Ana");
    int bo = newPlayer("Bo");
};

TEST_F(BackendWrittenRoom, EveryCallThatStoresIsBounded)
{
    std::set<std::string_view> driven;
    for (const Write& write : writes())
        driven.insert(write.call);
    for (const std::string_view call : server->calls()) {
        if (!call.starts_with("GET "))
            EXPECT_TRUE(driven.contains(call) || boundedElsewhere.contains(call)) << call;
    }
}

TEST_F(BackendWrittenRoom, DuelsAndChatLinesFindNoRoomBeyondWhatTheirAddressMayKeep)
{
    // Ten pieces an address, and a little, whichever writes store them.
    constexpr std::size_t piece = 8000;
    options.recordsPerAddress = 10 * piece + 100;
    restart();
    const std::vector<Write> all = writes();
    for (std::size_t kind = 0; kind < all.size(); ++kind) {
        SCOPED_TRACE(all[kind].call);
        callingFrom = at("127.0.0.", 10 + int(kind));
        int stored = 0;
        for (Answer answer; stored < 20 && (answer = all[kind].write(piece, stored)).status != 507; ++stored)
            ASSERT_EQ(answer.status, all[kind].status) << answer.body;
        EXPECT_EQ(stored, 10);
        // The bound is the address's, whatever it writes next; a shorter write still fits what is left.
        for (const Write& other : all)
            EXPECT_TRUE(isFull(other.write(piece, 0), "this address")) << other.call;
        EXPECT_EQ(all[kind].write(40, 0).status, all[kind].status);

        // Everyone else writes on.
        callingFrom = "127.0.0.1";
        for (const Write& other : all)
            EXPECT_EQ(other.write(piece, 0).status, other.status) << other.call;
    }

    // A duel's next move takes the place of its record, so it fits where a new duel would not.
    callingFrom = "127.0.0.20";
    int last = 0;
    for (int duel = 0; duel < 10; ++duel)
        last = post("/battles", battle(ana, bo, State::AwaitingAcceptance, recordOf(piece, 'd'))).id();
    EXPECT_TRUE(isFull(post("/battles", battle(ana, bo, State::AwaitingAcceptance, recordOf(piece, 'd'))), ""));
    EXPECT_EQ(put(at("/battles/", last), battle(ana, bo, State::FirstAttacks, recordOf(piece, 'e'))).status, 200);
}

TEST_F(BackendWrittenRoom, ARecordLongerThanAnyDuelIsRefused)
{
    const std::string longest = recordOf(duel::longestRecord, 'x');
    const int id = post("/battles", battle(ana, bo, State::AwaitingAcceptance, longest)).id();
    EXPECT_TRUE(isRefused(post("/battles", battle(ana, bo, State::AwaitingAcceptance, longest + ' ')), 413));
    EXPECT_TRUE(isRefused(put(at("/battles/", id), battle(ana, bo, State::FirstAttacks, longest + ' ')), 413));
    EXPECT_EQ(get(at("/battles/", id)).json()["full_data"], longest);
}

TEST_F(BackendWrittenRoom, OnASmallDiskOneWriterMeetsItsShareAndOthersWriteOn)
{
    const QString small = folder.filePath("small");
    std::filesystem::create_directories(small.toStdString());
    runOnASmallDisk(small, "16m", "BackendWrittenRoomOnASmallDisk.*");
}

class BackendWrittenRoomOnASmallDisk : public BackendWrittenRoom {};

CHILD_TEST_F(BackendWrittenRoomOnASmallDisk, KeepsTheReserve, smallDiskVariable)
{
    const std::filesystem::path disk = mountSmallDisk().toStdString();
    ASSERT_FALSE(HasFailure());
    options.dataDir = disk / "server";
    options.diskReserve = 4 << 20;
    restart();
    ana = newPlayer("Ana");
    bo = newPlayer("Bo");
    const int cy = newPlayer("Cy");
    // Duels of the longest record, made and accepted by turns.
    const auto fill = [&](const std::string& address) {
        callingFrom = address;
        int stored = 0;
        for (Answer answer;
             stored < 400 && (answer = writes()[stored % 2].write(duel::longestRecord, stored)).status != 507; ++stored)
            EXPECT_LT(answer.status, 300) << answer.body;
        callingFrom.clear();
        return stored;
    };

    // About 13 MiB are free beyond half the reserve, so one address keeps no more than about a quarter of it, some 13
    // records.
    const int first = fill("127.0.0.2");
    EXPECT_GE(first, 6);
    EXPECT_LE(first, 13);
    for (int line = 0; line < 200; ++line)
        ASSERT_EQ(chat(ana, bo, at("line ", line)).status, 201);
    EXPECT_EQ(put(at("/users/", cy), {{"player_name", "Cyril"}}).status, 200);

    // However many addresses write, each leaves most of what it finds to the others, the disk keeps half its reserve
    // for the smallest writes, and what is refused is refused with 507, not failed.
    int others = 0;
    for (int address = 3; address < 12; ++address)
        others += fill(at("127.0.0.", address));
    EXPECT_GE(others, first);
    EXPECT_GE(std::filesystem::space(disk).available, options.diskReserve / 2 - (1 << 20));
    for (int line = 0; line < 50; ++line)
        ASSERT_EQ(chat(ana, bo, std::string(100, 'l')).status, 201);
    EXPECT_EQ(post("/users/register-by-email", {{"email", "cy@example.org"}, {"password", "otter12"}}).status, 200);
    EXPECT_EQ(get(at(at("/chat/", bo) + '/', ana) + "?page=0").json().size(), 100);
}

} // namespace
} // namespace backend::testing
