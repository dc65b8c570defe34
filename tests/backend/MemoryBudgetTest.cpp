#include "backend/net/MemoryBudget.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace backend::testing {
namespace {

TEST(MemoryBudget, RefusesWhatWouldPassEitherBudgetAndGivesBackWhatGoes)
{
    const auto budget = std::make_shared<MemoryBudget>(100, 150);
    MemoryBudget::Share first(budget, "a");
    MemoryBudget::Share second(budget, "a");
    EXPECT_TRUE(first.resize(60));
    EXPECT_FALSE(second.resize(41)) << "the address has 40 left";
    EXPECT_TRUE(second.resize(40));
    {
        MemoryBudget::Share other(budget, "b");
        EXPECT_FALSE(other.resize(51)) << "all together have 50 left";
        EXPECT_TRUE(other.resize(50));
        EXPECT_TRUE(first.resize(10)) << "a share may always shrink";
    }
    EXPECT_EQ(budget->total(), 50u);
    EXPECT_FALSE(second.isSpent());
    second.force(200);
    EXPECT_TRUE(first.isSpent()) << "a forced reply spends its address's budget";
}

TEST(MemoryBudget, AFullBudgetShedsTheOldestWaitingShareOfTheAddressThatHoldsTheMost)
{
    const auto budget = std::make_shared<MemoryBudget>(100, 150);
    MemoryBudget::Share older(budget, "a");
    MemoryBudget::Share newer(budget, "a");
    MemoryBudget::Share fewer(budget, "b");
    MemoryBudget::Share busy(budget, "c");
    std::string shed;
    for (auto [share, bytes, name] : {std::tuple{&older, 50, "older"}, {&newer, 50, "newer"}, {&fewer, 30, "fewer"}}) {
        ASSERT_TRUE(share->resize(bytes));
        share->await([&shed, name] { shed += name; });
    }
    ASSERT_TRUE(busy.resize(20)) << "all 150 are taken now";
    MemoryBudget::Share newcomer(budget, "d");
    EXPECT_TRUE(newcomer.resize(15));
    EXPECT_EQ(shed, "older");
    MemoryBudget::Share another(budget, "e");
    EXPECT_TRUE(another.resize(10)) << "the shed bytes are counted out";
    MemoryBudget::Share third(budget, "f");
    EXPECT_FALSE(third.resize(30)) << "they are not back yet, and more than an eighth is on its way back";
    older.force(0);
    EXPECT_TRUE(third.resize(25));
    EXPECT_EQ(shed, "older");
}

TEST(MemoryBudget, ShortCallsHaveAReserveThatLongOnesCannotTake)
{
    // 800 in all, so that the short calls' reserve and the overdraft of shedding are 100 each.
    const auto budget = std::make_shared<MemoryBudget>(800, 800, 20);
    MemoryBudget::Share flood(budget, "a");
    ASSERT_TRUE(flood.resize(800)) << "long bodies that wait for a worker, which no one may shed";
    MemoryBudget::Share longer(budget, "b");
    EXPECT_FALSE(longer.resize(21));
    std::vector<std::unique_ptr<MemoryBudget::Share>> shortCalls;
    for (int index = 0; index < 5; ++index) {
        shortCalls.push_back(std::make_unique<MemoryBudget::Share>(budget, "c" + std::to_string(index)));
        EXPECT_TRUE(shortCalls.back()->resize(20)) << index;
        EXPECT_FALSE(shortCalls.back()->isSpent()) << index;
    }
    MemoryBudget::Share oneMore(budget, "d");
    EXPECT_FALSE(oneMore.resize(20)) << "the reserve is spent, and nothing waits that could be shed";
    EXPECT_FALSE(shortCalls.front()->resize(21)) << "a short call that grows long leaves the reserve";
    EXPECT_TRUE(flood.isSpent()) << "and so does a long call that is about to be answered";
}

TEST(MemoryBudget, ACallShedsRequestsThatWaitForTheirBytesOnceTheReserveIsFull)
{
    // Strangers fill the total with unfinished long bodies and the reserve with unfinished short calls, all of which
    // wait for bytes that come too slowly for any pause to end them.
    const auto budget = std::make_shared<MemoryBudget>(500, 800, 20);
    std::map<std::string, std::vector<std::unique_ptr<MemoryBudget::Share>>> strangers;
    std::vector<std::string> shed;
    const auto wait = [&](const std::string& address, std::size_t bytes) {
        auto& share = *strangers[address].emplace_back(std::make_unique<MemoryBudget::Share>(budget, address));
        ASSERT_TRUE(share.resize(bytes)) << address;
        share.await([&shed, address] { shed.push_back(address); });
    };
    for (int body = 0; body < 8; ++body)
        wait(body < 5 ? "long bodies" : "more long bodies", 100);
    for (int call = 0; call < 5; ++call)
        wait("short calls " + std::to_string(call), 20);
    ASSERT_EQ(budget->total(), 900u) << "the total and the reserve are full";
    ASSERT_TRUE(shed.empty());

    MemoryBudget::Share honest(budget, "honest");
    EXPECT_TRUE(honest.resize(20)) << "an honest short call gets in";
    EXPECT_EQ(shed, std::vector<std::string>{"long bodies"}) << "the oldest of the address that holds the most";
    MemoryBudget::Share longHonest(budget, "long honest");
    EXPECT_FALSE(longHonest.resize(150)) << "an eighth of the total is on its way back";
    strangers["long bodies"].erase(strangers["long bodies"].begin());
    EXPECT_TRUE(longHonest.resize(150)) << "then a long call gets in, and ends as many as it needs";
    EXPECT_EQ(shed, (std::vector<std::string>{"long bodies", "long bodies", "long bodies"}));
}

TEST(MemoryBudget, AShareThatWasShedButCameWholeIsCountedOnNoMore)
{
    const auto budget = std::make_shared<MemoryBudget>(100, 160);
    MemoryBudget::Share slow(budget, "a");
    int timesShed = 0;
    ASSERT_TRUE(slow.resize(80));
    slow.await([&timesShed] { ++timesShed; });
    MemoryBudget::Share other(budget, "b");
    ASSERT_TRUE(other.resize(70));
    MemoryBudget::Share first(budget, "c");
    ASSERT_TRUE(first.resize(20)) << "ends the slow one, whose bytes are to come back";
    ASSERT_EQ(timesShed, 1);
    // Its last bytes came before its end ran, so it is answered, and its reply then waits for a slow reader.
    slow.keep();
    slow.await([&timesShed] { ++timesShed; });
    MemoryBudget::Share second(budget, "d");
    EXPECT_TRUE(second.resize(10));
    EXPECT_EQ(timesShed, 2) << "its bytes are not coming back, so it is ended again rather than counted on";
    slow.keep();
    slow.force(0);
    MemoryBudget::Share third(budget, "e");
    EXPECT_TRUE(third.resize(60));
    MemoryBudget::Share fourth(budget, "f");
    EXPECT_FALSE(fourth.resize(1)) << "the total is full, and nothing is leaving";
}

/// Drives a budget with random sequences of what connections do, against a plain count of what each holds, and
/// checks after each step that the budget holds no more than it may, and turns nobody away while waiting
/// connections of addresses that hold more could make room.
class RandomConnections {
public:
    explicit RandomConnections(unsigned seed) : _random(seed) {}

    void run(int steps)
    {
        for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
            switch (pick(10)) {
            case 0:
            case 1: open(); break;
            case 2:
            case 3: grow(anyShare()); break;
            case 4: wait(anyShare()); break;
            case 5: keep(anyShare()); break;
            case 6: shrink(anyShare()); break;
            case 7: close(shedShare()); break;
            default: close(pick(3) == 0 ? anyShare() : shedShare()); break;
            }
            EXPECT_EQ(_budget->total(), held()) << "step " << step;
        }
        while (!_shares.empty() && !::testing::Test::HasFailure())
            close(anyShare());
        EXPECT_EQ(_budget->total(), 0u);
        // Nothing is left to come back, so a full total has no room for a long call.
        std::vector<std::unique_ptr<MemoryBudget::Share>> full;
        for (const char* address : {"a", "b", "c", "d"}) {
            full.push_back(std::make_unique<MemoryBudget::Share>(_budget, address));
            EXPECT_TRUE(full.back()->resize(total / 4));
        }
        MemoryBudget::Share another(_budget, "e");
        EXPECT_FALSE(another.resize(shortCall + 1));
    }

private:
    static constexpr std::size_t perAddress = 300;
    static constexpr std::size_t total = 800;
    static constexpr std::size_t shortCall = 40;
    static constexpr std::size_t reserve = total / 8;
    static constexpr std::size_t overdraft = total / 8;

    enum class State { Apart, Waiting, Leaving };
    struct Connection {
        std::unique_ptr<MemoryBudget::Share> share;
        std::string address;
        std::size_t held = 0;
        State state = State::Apart;
    };

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }

    Connection* anyShare()
    {
        if (_shares.empty())
            return nullptr;
        auto each = _shares.begin();
        std::advance(each, static_cast<long>(pick(_shares.size())));
        return &each->second;
    }

    Connection* shedShare()
    {
        for (auto& [id, connection] : _shares) {
            if (connection.state == State::Leaving)
                return &connection;
        }
        return nullptr;
    }

    std::size_t held() const
    {
        std::size_t sum = 0;
        for (const auto& [id, connection] : _shares)
            sum += connection.held;
        return sum;
    }

    std::size_t heldBy(const std::string& address) const
    {
        std::size_t sum = 0;
        for (const auto& [id, connection] : _shares)
            sum += connection.address == address ? connection.held : 0;
        return sum;
    }

    std::size_t leaving() const
    {
        std::size_t sum = 0;
        for (const auto& [id, connection] : _shares)
            sum += connection.state == State::Leaving ? connection.held : 0;
        return sum;
    }

    void open()
    {
        // A few addresses call again and again; now and then one calls for the first time.
        const std::string address =
            pick(8) == 0 ? "new " + std::to_string(_nextId) : std::string(1, static_cast<char>('a' + pick(6)));
        const int id = _nextId++;
        _shares[id] = {std::make_unique<MemoryBudget::Share>(_budget, address), address};
        grow(&_shares[id]);
    }

    void grow(Connection* connection)
    {
        if (!connection)
            return;
        const std::size_t bytes = connection->held + 1 + pick(pick(2) == 0 ? shortCall : perAddress / 2);
        const std::size_t more = bytes - connection->held;
        const std::size_t addressWouldHold = heldBy(connection->address) + more;
        const std::size_t heldBefore = held();
        const std::size_t leavingBefore = leaving();
        std::map<std::string, std::size_t> byAddress;
        for (const auto& [id, other] : _shares)
            byAddress[other.address] += other.held;
        std::size_t sheddable = 0;
        for (const auto& [id, other] : _shares) {
            if (other.state == State::Waiting && byAddress[other.address] > addressWouldHold)
                sheddable += other.held;
        }
        _shedNow.clear();
        _shedFor = addressWouldHold;
        const bool taken = connection->share->resize(bytes);
        const std::size_t ceiling = bytes <= shortCall ? total + reserve : total;
        const bool fits = heldBefore + more <= ceiling + leavingBefore;
        if (taken) {
            connection->held = bytes;
            EXPECT_LE(addressWouldHold, perAddress);
            EXPECT_LE(held() - leaving(), ceiling) << "only what shed connections hold is counted out";
            if (fits)
                EXPECT_TRUE(_shedNow.empty()) << "nobody is shed when there is room";
            else
                EXPECT_LT(leavingBefore, overdraft) << "nobody is shed while an eighth is on its way back";
        } else {
            EXPECT_TRUE(_shedNow.empty()) << "nobody is shed for a call that is refused";
            const bool mayShed = leavingBefore == 0 || leavingBefore < overdraft;
            const bool hasRoom = addressWouldHold <= perAddress &&
                                 (fits || (mayShed && heldBefore + more <= ceiling + leavingBefore + sheddable));
            EXPECT_FALSE(hasRoom) << "refused while " << sheddable << " bytes waited that could be shed";
        }
    }

    void wait(Connection* connection)
    {
        if (!connection)
            return;
        const int id = idOf(*connection);
        connection->share->await([this, id] {
            Connection& shed = _shares.at(id);
            EXPECT_EQ(shed.state, State::Waiting) << "only a waiting share is shed";
            EXPECT_GT(heldBy(shed.address), _shedFor) << "only for an address that holds less";
            shed.state = State::Leaving;
            _shedNow.push_back(id);
        });
        connection->state = State::Waiting;
    }

    /// A connection that is answered, or whose request came whole before the end that shed it could run.
    void keep(Connection* connection)
    {
        if (!connection)
            return;
        connection->share->keep();
        connection->state = State::Apart;
    }

    void shrink(Connection* connection)
    {
        if (!connection)
            return;
        connection->held = pick(connection->held + 1);
        if (pick(2) == 0)
            connection->share->force(connection->held);
        else
            EXPECT_TRUE(connection->share->resize(connection->held));
    }

    void close(Connection* connection)
    {
        if (connection)
            _shares.erase(idOf(*connection));
    }

    int idOf(const Connection& connection) const
    {
        for (const auto& [id, each] : _shares) {
            if (&each == &connection)
                return id;
        }
        return -1;
    }

    std::mt19937 _random;
    std::shared_ptr<MemoryBudget> _budget = std::make_shared<MemoryBudget>(perAddress, total, shortCall);
    std::map<int, Connection> _shares;
    int _nextId = 0;
    std::vector<int> _shedNow;
    std::size_t _shedFor = 0;
};

TEST(MemoryBudget, RandomConnectionsStayWithinTheBudgetsAndAlwaysLeaveRoomForANewcomer)
{
    for (unsigned seed = 1; seed <= 500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomConnections(seed).run(200);
    }
}

} // namespace
} // namespace backend::testing
