#include "BackendFixture.h"

#include "backend/api/Caller.h"
#include "backend/store/Throttle.h"

namespace backend::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto stranger = "127.0.0.2";

/// The "Retry-After" header of a reply, or 0 without one.
int retryAfter(const Answer& answer)
{
    const std::size_t start = answer.head.find("\r\nRetry-After: ");
    return start == std::string::npos ? 0 : std::stoi(answer.head.substr(start + 15));
}

::testing::AssertionResult isThrottled(const Answer& answer, int seconds)
{
    if (!isRefused(answer, 429))
        return isRefused(answer, 429);
    if (retryAfter(answer) != seconds)
        return ::testing::AssertionFailure() << "Retry-After " << retryAfter(answer) << " in " << answer.head;
    return ::testing::AssertionSuccess();
}

class BackendThrottles : public BackendFixture {
protected:
    /// Makes `call` from another loopback address.
    template <class Call>
    Answer from(const std::string& address, Call call)
    {
        callingFrom = address;
        Answer answer = call();
        callingFrom.clear();
        return answer;
    }

    Answer logIn(const std::string& password)
    {
        return put("/users/log-in-by-email", {{"email", "ana@example.org"}, {"password", password}});
    }
    Answer askForCode() { return put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}}); }
    Answer checkCode(int code)
    {
        return put("/users/check-email-recovery-code", {{"email", "ana@example.org"}, {"code", code}});
    }
    /// Asks for a code while the outbox is empty and takes its mail out.
    int mailedCode()
    {
        EXPECT_EQ(askForCode().status, 200);
        return takeMailedCode();
    }
    Answer clientVersion(const std::string& code) { return get("/dumps/client-version/" + code); }
    Answer changePassword(int code, const std::string& password)
    {
        return post("/users/change-password", {{"email", "ana@example.org"}, {"password", password}, {"code", code}});
    }
    /// Empties the outbox, then asks for a code from `address`, the owner's when it is empty, and reads its mail.
    int freshCode(const std::string& address = "")
    {
        std::filesystem::remove_all(options.dataDir / "outbox");
        callingFrom = address;
        const int code = mailedCode();
        callingFrom.clear();
        return code;
    }

    const int ana = post("/users/register-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id();
};

TEST_F(BackendThrottles, WrongPasswordsFromOneAddressLeaveTheOwnerFree)
{
    for (int guess = 0; guess < 10; ++guess)
        EXPECT_TRUE(isRefused(from(stranger, [&] { return logIn("guess" + std::to_string(guess)); }), 403, 2));
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return logIn("otter12"); }), 90));
    EXPECT_EQ(logIn("otter12").id(), ana);
    letPass(90s);
    EXPECT_TRUE(isRefused(from(stranger, [&] { return logIn("guess10"); }), 403, 2));
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return logIn("guess11"); }), 90));

    // Many addresses together meet the account's ceiling, which holds for every address that the account does not
    // know, but not for the owner's.
    letPass(15min);
    for (int address = 3; address < 13; ++address) {
        for (int guess = 0; guess < 10; ++guess)
            from("127.0.0." + std::to_string(address), [&] { return logIn("guess" + std::to_string(guess)); });
    }
    EXPECT_TRUE(isThrottled(from("127.0.0.99", [&] { return logIn("otter12"); }), 9));
    EXPECT_EQ(logIn("otter12").id(), ana);
}

TEST_F(BackendThrottles, AStrangerCanNeitherTakeNorWearOutTheOwnersResetCode)
{
    const int code = mailedCode();
    for (int asked = 0; asked < 5; ++asked)
        EXPECT_EQ(from(stranger, [&] { return askForCode(); }).status, 200);
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return askForCode(); }), 3600));
    // Codes below six digits are never given out, so these are all wrong.
    for (int guess = 0; guess < 10; ++guess)
        EXPECT_TRUE(isRefused(from(stranger, [&] { return checkCode(guess); }), 403));
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return checkCode(code); }), 90));

    EXPECT_EQ(checkCode(code).status, 200);
    EXPECT_EQ(
        post("/users/change-password", {{"email", "ana@example.org"}, {"password", "beaver34"}, {"code", code}}).id(),
        ana);
    EXPECT_EQ(askForCode().status, 200);
}

TEST_F(BackendThrottles, TheOwnerLogsInAndResetsThePasswordThroughoutAnAttackFromTwelveAddresses)
{
    std::string password = "otter12";
    const auto attack = [&](int round) {
        // Each address tries again whenever it may, at the password, at new codes and at guessing them.
        for (int address = 2; address < 14; ++address) {
            from("127.0.0." + std::to_string(address), [&] {
                for (int tries = 0; tries < 20 && logIn(at("guess", round * 100 + tries)).status != 429; ++tries) {
                }
                for (int tries = 0; tries < 20 && askForCode().status != 429; ++tries) {
                }
                for (int tries = 0; tries < 20 && checkCode(100'000 + round * 100 + tries).status != 429; ++tries) {
                }
                return Answer{};
            });
        }
    };
    int bystandersRefusals = 0;
    for (int round = 0; round < 12; ++round) {
        const int code = freshCode();
        attack(round);
        // The bystander is a learner on a new network, whom the account does not know yet.
        bystandersRefusals += isRefused(from("127.0.0.50", [&] { return logIn(password); }), 429) ? 1 : 0;
        ASSERT_EQ(logIn(password).id(), ana) << "round " << round;
        ASSERT_EQ(checkCode(code).status, 200) << "round " << round;
        password = at("beaver", round);
        ASSERT_EQ(changePassword(code, password).id(), ana) << "round " << round;
        letPass(15min);
    }
    EXPECT_EQ(bystandersRefusals, 12) << "the attack has used up what strangers may try";

    // Tries that strangers' allowance refused cost the bystander nothing of its own: once the attack ends, the
    // allowance reopens for it as for any stranger.
    attack(12);
    for (int tries = 0; tries < 12; ++tries)
        EXPECT_TRUE(isRefused(from("127.0.0.50", [&] { return logIn(password); }), 429));
    letPass(9s);
    EXPECT_EQ(from("127.0.0.50", [&] { return logIn(password); }).id(), ana);
}

TEST_F(BackendThrottles, APasswordSetWithACodeLeavesOnlyTheCallersAddressKnown)
{
    // Whoever knew the old password has logged in from four addresses of their own.
    for (int address = 2; address < 6; ++address)
        ASSERT_EQ(from(at("127.0.0.", address), [&] { return logIn("otter12"); }).id(), ana);
    EXPECT_EQ(changePassword(freshCode(), "beaver34").id(), ana);

    // They are strangers now, who share one allowance of wrong codes.
    for (int address = 2; address < 5; ++address) {
        for (int guess = 0; guess < 8; ++guess)
            EXPECT_TRUE(isRefused(from(at("127.0.0.", address), [&] { return checkCode(guess); }), 403));
    }
    EXPECT_TRUE(isThrottled(from("127.0.0.5", [&] { return checkCode(1); }), 3600));
    EXPECT_EQ(logIn("beaver34").id(), ana);
    EXPECT_EQ(checkCode(freshCode()).status, 200);
}

TEST_F(BackendThrottles, AGuessIsComparedOnlyWithTheCodeThatItsOwnCallerAskedFor)
{
    const int strangers = freshCode(stranger);
    const int owners = freshCode();
    ASSERT_NE(strangers, owners);
    EXPECT_TRUE(isRefused(from(stranger, [&] { return checkCode(owners); }), 403));
    EXPECT_TRUE(isRefused(from(stranger, [&] { return changePassword(owners, "weasel56"); }), 403, 2));
    EXPECT_TRUE(isRefused(checkCode(strangers), 403));
    EXPECT_EQ(checkCode(owners).status, 200);
    EXPECT_EQ(from(stranger, [&] { return checkCode(strangers); }).status, 200);
    EXPECT_EQ(changePassword(owners, "beaver34").id(), ana);
    EXPECT_EQ(logIn("beaver34").id(), ana);
}

TEST_F(BackendThrottles, StrangersTogetherGetTwentyFourWrongCodesADayForAnAccount)
{
    // Three addresses share the day's allowance; a fourth has to wait an hour for the next try.
    for (int address = 2; address < 5; ++address) {
        for (int guess = 0; guess < 8; ++guess)
            EXPECT_TRUE(isRefused(from(at("127.0.0.", address), [&] { return checkCode(guess); }), 403));
    }
    EXPECT_TRUE(isThrottled(from("127.0.0.5", [&] { return checkCode(1); }), 3600));
    const int code = freshCode();
    EXPECT_EQ(checkCode(code).status, 200);
    letPass(1h);
    EXPECT_TRUE(isRefused(from("127.0.0.5", [&] { return checkCode(1); }), 403));
    EXPECT_TRUE(isRefused(from("127.0.0.6", [&] { return checkCode(1); }), 429));
}

TEST_F(BackendThrottles, StrangersCannotMakeTheServerForgetTheirWrongCodesByGuessingAtOtherAccounts)
{
    // Room for three accounts' counts, where a real server has 50,000: a fourth pushes out the one nearest to a clean
    // slate, which here is Ana's.
    options.throttleKeys = 3;
    restart();
    const auto guessAt = [&](const std::string& email) {
        for (int address = 2; address < 5; ++address) {
            for (int guess = 0; guess < 8; ++guess) {
                from(at("127.0.0.", address),
                     [&] { return put("/users/check-email-recovery-code", {{"email", email}, {"code", guess}}); });
            }
        }
    };
    guessAt("ana@example.org");
    EXPECT_TRUE(isThrottled(from("127.0.0.5", [&] { return checkCode(1); }), 3600));
    letPass(1min);
    for (int account = 0; account < 3; ++account) {
        const std::string email = at("other", account) + "@example.org";
        ASSERT_EQ(post("/users/register-by-email", {{"email", email}, {"password", "otter12"}}).status, 200);
        guessAt(email);
    }
    EXPECT_TRUE(isRefused(from("127.0.0.5", [&] { return checkCode(1); }), 429));
    EXPECT_TRUE(isRefused(from("127.0.0.6", [&] { return checkCode(1); }), 429));
    // The owner's own tries are never held back by strangers.
    EXPECT_EQ(checkCode(freshCode()).status, 200);
}

TEST_F(BackendThrottles, AnAddressRegistersAClassroomAndNoMore)
{
    for (int pupil = 0; pupil < 100; ++pupil) {
        ASSERT_EQ(from(stranger, [&] { return post("/users", {{"player_name", at("pupil ", pupil)}}); }).status, 201);
        ASSERT_EQ(from(stranger,
                       [&] {
                           return post("/users/register-by-email",
                                       {{"email", at("pupil", pupil) + "@example.org"}, {"password", "otter12"}});
                       })
                      .status,
                  200);
    }
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return post("/users", {{"player_name", "one more"}}); }), 36));
    EXPECT_TRUE(isThrottled(from(stranger,
                                 [&] {
                                     return post("/users/register-by-email",
                                                 {{"email", "more@example.org"}, {"password", "otter12"}});
                                 }),
                            36));
    EXPECT_EQ(post("/users", {{"player_name", "teacher"}}).status, 201);
    EXPECT_EQ(post("/users/register-by-email", {{"email", "teacher@example.org"}, {"password", "otter12"}}).status,
              200);
}

TEST_F(BackendThrottles, TransferCodesCannotBeGuessedFromOneAddress)
{
    const std::string code = uploadTransfer(ana, "progress");
    for (int guess = 0; guess < 30; ++guess)
        EXPECT_TRUE(isRefused(from(stranger, [&] { return clientVersion("GUESS" + std::to_string(guess)); }), 404));
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return clientVersion(code); }), 30));
    EXPECT_TRUE(isThrottled(from(stranger, [&] { return get("/dumps/download/ts/_" + code); }), 30));

    EXPECT_EQ(clientVersion(code).status, 200);
    EXPECT_EQ(put("/dumps/download/" + code, {{"device_hash", "new phone"}}).body, "progress");
    letPass(30s);
    EXPECT_TRUE(isRefused(from(stranger, [&] { return clientVersion("GUESS30"); }), 404));
    EXPECT_TRUE(isRefused(from(stranger, [&] { return clientVersion("GUESS31"); }), 429));
}

TEST_F(BackendThrottles, AProxyNamesTheCallerOnlyWhenItIsTrusted)
{
    options.trustedProxies = {"127.0.0.1"};
    restart();
    const auto forwardedFor = [&](const std::string& chain, int guess) {
        return callWith({{"X-Forwarded-For", chain}}, "GET", "/dumps/client-version/GUESS" + std::to_string(guess));
    };
    for (int guess = 0; guess < 30; ++guess)
        EXPECT_TRUE(isRefused(forwardedFor("198.51.100.9, 203.0.113.7", guess), 404));
    EXPECT_TRUE(isRefused(forwardedFor("203.0.113.7", 30), 429));
    EXPECT_TRUE(isRefused(forwardedFor("203.0.113.8", 31), 404));
    // A proxy may add a header line of its own after the one that the client wrote.
    const Answer addedLine = callWith({{"X-Forwarded-For", "203.0.113.50"}, {"X-Forwarded-For", "203.0.113.7"}}, "GET",
                                      "/dumps/client-version/GUESS32");
    EXPECT_TRUE(isRefused(addedLine, 429)) << "the caller is the one that the proxy named";
    // Written with a port, the client is still itself, and one that is no address still has a key of its own.
    EXPECT_TRUE(isRefused(forwardedFor("203.0.113.7:5555", 33), 429));
    EXPECT_TRUE(isRefused(forwardedFor("[2001:db8::1]:443", 34), 404));
    EXPECT_TRUE(isRefused(forwardedFor("unknown", 35), 404));

    // From an address that is not trusted the header is the caller's own word, and changes nothing.
    for (int guess = 0; guess < 30; ++guess)
        from(stranger, [&] { return forwardedFor("203.0.113." + std::to_string(guess), guess); });
    EXPECT_TRUE(isRefused(from(stranger, [&] { return forwardedFor("203.0.113.99", 30); }), 429));
}

TEST(BackendCaller, IsThePeerOrTheClientThatATrustedProxyNames)
{
    struct Case {
        const char* peer;
        const char* forwardedFor;
        const char* caller;
    };
    const std::vector<std::string> proxies = {"10.0.0.1", "::ffff:10.0.0.2"};
    for (const auto& [peer, forwardedFor, caller] : {
             Case{"192.0.2.5", "", "192.0.2.5"},
             Case{"192.0.2.5", "203.0.113.7", "192.0.2.5"},
             Case{"::ffff:192.0.2.5", "", "192.0.2.5"},
             Case{"2001:db8:1:2:3:4:5:6", "", "2001:db8:1:2::/64"},
             Case{"10.0.0.1", "", "10.0.0.1"},
             Case{"10.0.0.1", "203.0.113.7", "203.0.113.7"},
             Case{"10.0.0.1", "203.0.113.7 , 10.0.0.2", "203.0.113.7"},
             Case{"10.0.0.1", "198.51.100.1, 203.0.113.7", "203.0.113.7"},
             Case{"10.0.0.1", "2001:db8::1", "2001:db8::/64"},
             Case{"10.0.0.1", "10.0.0.2", "10.0.0.2"},
             Case{"10.0.0.1", "10.0.0.2, 10.0.0.1", "10.0.0.2"},
             Case{"10.0.0.1", "10.6.6.6:5555", "10.6.6.6"},
             Case{"10.0.0.1", "203.0.113.7, 10.0.0.2:8080", "203.0.113.7"},
             Case{"10.0.0.1", "[2001:db8::1]:443", "2001:db8::/64"},
             Case{"10.0.0.1", "[2001:db8::1]", "2001:db8::/64"},
             Case{"10.0.0.1", "[::ffff:10.6.6.6]:80", "10.6.6.6"},
             // What cannot be read as an address still keeps the clients apart, and never passes for one.
             Case{"10.0.0.1", "not an address", "forwarded not?an?address"},
             Case{"10.0.0.1", "10.6.6.6:99999", "forwarded 10.6.6.6:99999"},
             Case{"10.0.0.1", "[2001:db8::1]x, 10.0.0.2", "forwarded [2001:db8::1]x"},
             Case{"10.0.0.1", " , ", "10.0.0.1"},
         }) {
        Request request;
        request.peerAddress = peer;
        request.forwardedFor = forwardedFor;
        EXPECT_EQ(callerOf(request, proxies), caller) << peer << " | " << forwardedFor;
    }
}

TEST(BackendThrottle, AllowsABurstThenOneEventAPieceAndKeepsFewKeys)
{
    Throttle throttle(3, 30s, 2);
    for (int event = 0; event < 3; ++event)
        EXPECT_FALSE(throttle.take("a", 1000));
    EXPECT_EQ(throttle.take("a", 1000), 10);
    EXPECT_EQ(throttle.wait("a", 1009), 1);
    EXPECT_FALSE(throttle.take("a", 1010));
    EXPECT_EQ(throttle.wait("a", 1010), 10);
    throttle.refund("a", 1010);
    EXPECT_FALSE(throttle.take("a", 1010));
    EXPECT_EQ(throttle.wait("a", 1010), 10);

    // With room for two keys a third pushes out the one nearest to a clean slate, never the busiest.
    throttle.count("b", 1010);
    throttle.count("c", 1010);
    EXPECT_EQ(throttle.wait("a", 1010), 10);
    EXPECT_FALSE(throttle.wait("b", 1010));
    throttle.forget("a");
    EXPECT_FALSE(throttle.wait("a", 1010));

    // A count that keeps its wait makes every key that it no longer holds wait as long as the busiest that went,
    // a new one included, since it may be the one that went; the key whose coming made room starts clean.
    Throttle keeping(3, 30s, 2, Throttle::WhenFull::KeepWait);
    for (int event = 0; event < 3; ++event) {
        keeping.count("a", 1000);
        keeping.count("b", 1001);
    }
    keeping.count("c", 1001);
    EXPECT_EQ(keeping.wait("a", 1001), 9);
    EXPECT_EQ(keeping.take("d", 1001), 9);
    EXPECT_EQ(keeping.wait("b", 1001), 10);
    EXPECT_FALSE(keeping.wait("c", 1001));
    EXPECT_FALSE(keeping.take("d", 1010));
}

} // namespace
} // namespace backend::testing
