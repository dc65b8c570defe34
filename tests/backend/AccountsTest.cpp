/*
 * Drives a real server over HTTP to check accounts: registration, log-in, password reset by mailed
 * code, sign-in through social networks, deletion, and what stays behind in the log and on the
 * disk. BackendAccounts wraps the account calls in helpers on top of BackendFixture, so that a
 * test reads as calls and the statuses they should give. A test that needs other options changes
 * `options` and then calls restart(), which hands them to a new server on the same folder. Time
 * stands still unless a test calls letPass().
 */
#include "BackendFixture.h"

#include "backend/api/Signature.h"

#include <atomic>
#include <fstream>
#include <latch>
#include <thread>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;

// Reads in binary, so a search sees the bytes as they lie on the disk. A file that cannot be
// opened gives an empty string.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class BackendAccounts : public BackendFixture {
protected:
    // Sends no `id`, so the server is told of no user that the device has already; signUpFrom
    // below covers calls that send one.
    Answer signUp(const std::string& email, const std::string& password)
    {
        return post("/users/register-by-email", {{"email", email}, {"password", password}, {"clientVersion", nullptr}});
    }
    Answer logIn(const std::string& email, const std::string& password)
    {
        return put("/users/log-in-by-email", {{"email", email}, {"password", password}});
    }
    Answer askForCode(const std::string& email = "ana@example.org")
    {
        return put("/users/generate-email-recovery-code", {{"email", email}});
    }
    /// Asks for a code and takes its mail out of the outbox.
    int mailedCode()
    {
        EXPECT_EQ(askForCode().body, R"({"_email_is_sent":"true"})");
        // Takes whichever entry comes first, so the outbox must hold this one mail only. Removing
        // the file below keeps that true for the next call.
        const auto file = std::filesystem::directory_iterator(options.dataDir / "outbox")->path();
        const std::string mail = contentOf(file);
        std::filesystem::remove(file);
        EXPECT_TRUE(mail.starts_with("To: ana@example.org\n"));
        // 6 is the length of "code: ", and stoi stops at the first character that is not a digit,
        // so text after the code does no harm.
        return std::stoi(mail.substr(mail.find("code: ") + 6));
    }
    Answer checkCode(int code)
    {
        return put("/users/check-email-recovery-code", {{"email", "ana@example.org"}, {"code", code}});
    }
    Answer changePassword(int code, const std::string& password, const std::string& email = "ana@example.org")
    {
        return post("/users/change-password", {{"email", email}, {"password", password}, {"code", code}});
    }
    // The token is Json and not a string, so that a test can send null too.
    Answer withGoogle(int deviceUser, const std::string& googleId, const Json& token)
    {
        return put(
            "/users/sign-in-by-social-network",
            {{"id", deviceUser}, {"googleUserId", googleId}, {"googleEmail", nullptr}, {"googleIdToken", token}});
    }
    /// All that a stopped server has left on the disk, and its log.
    std::string everythingWritten()
    {
        // Stopping the server first lets it finish its writing, and the log is copied after that,
        // so that lines from the shutdown are in it. The restart lets the test go on calling.
        server.reset();
        std::string all = log();
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir))
            all += file.is_regular_file() ? contentOf(file) : "";
        restart();
        return all;
    }
};

TEST_F(BackendAccounts, CallsThatHashWaitForOneOfTheFewPlacesAndAreAllAnswered)
{
    // Every call that hashes a password: registrations, log-ins and a new password, more at once than may hash at
    // once. A call that hashed beyond them would be refused.
    options.passwordCost = PasswordCost::Standard;
    restart();
    ASSERT_EQ(signUp("ana@example.org", "otter12").status, 200);
    ASSERT_EQ(signUp("bea@example.org", "otter12").status, 200);
    // Only call 0 below touches Ana's account, and the log-ins use Bea's, so the password change
    // cannot make a log-in fail by chance.
    const int code = mailedCode();
    constexpr int calls = 24;
    // Sized before the threads start: each writes to its own element, so no lock is needed and
    // nothing moves.
    std::vector<Answer> answers(calls);
    {
        // Holds the threads back until all 24 have arrived, so that their calls overlap. It is
        // declared before `callers`, whose destructor joins the threads at the end of the block;
        // the latch thus outlives them, and the answers are complete when they are read.
        std::latch together(calls);
        std::vector<std::jthread> callers;
        for (int index = 0; index < calls; ++index) {
            callers.emplace_back([&, index] {
                together.arrive_and_wait();
                if (index == 0)
                    answers[index] = changePassword(code, "otter34");
                else if (index < 8)
                    answers[index] = logIn("bea@example.org", "otter12");
                else
                    answers[index] = signUp(at("user", index) + "@example.org", "otter12");
            });
        }
    }
    for (int index = 0; index < calls; ++index)
        EXPECT_EQ(answers[index].status, 200) << index << ": " << answers[index].body;
}

TEST_F(BackendAccounts, AReturningCallerLogsInAtOnceDuringAFloodOfRegistrationsFromNewAddresses)
{
    options.passwordCost = PasswordCost::Standard;
    restart();
    ASSERT_EQ(signUp("ana@example.org", "otter12").status, 200);
    // Each registration of the flood comes from an address that has not called before.
    const auto registers = [&](const std::string& address, const std::string& email) {
        const std::string path = "/users/register-by-email";
        const std::string body = Json{{"email", email}, {"password", "otter12"}, {"clientVersion", nullptr}}.dump();
        // Written by hand because exchange() calls from `callingFrom`, one member that all threads
        // would share, while here each call needs an address of its own.
        Wire wire(server->port(), address);
        wire.write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nAccess-Rnd: flood\r\nAccess-Hash: " +
                   signatureOf(server->signingKey(), "flood", "POST", server->url() + path, body) + "\r\n\r\n" + body);
        // A refusal is no failure here; the flood only counts what got through.
        return wire.readAll().starts_with("HTTP/1.1 200");
    };
    std::atomic<bool> flooding = true;
    std::atomic<int> registered = 0;
    std::vector<Answer> logIns;
    {
        std::vector<std::jthread> flood;
        for (int each = 0; each < 256; ++each) {
            flood.emplace_back([&, each] {
                // The limit of 1000 calls keeps the threads' numbers apart: thread 3 has 3000 to
                // 3999, so no address or email is used twice.
                for (int call = 0; flooding && call < 1000; ++call) {
                    const int index = each * 1000 + call;
                    const std::string address =
                        at("127.", 1 + index / 65536) + at(".", index / 256 % 256) + at(".", index % 256);
                    registered += registers(address, at("flood", index) + "@example.org") ? 1 : 0;
                }
            });
        }
        // Lets the flood build up before the first log-in is timed.
        std::this_thread::sleep_for(300ms);
        for (int each = 0; each < 8; ++each) {
            const auto start = std::chrono::steady_clock::now();
            logIns.push_back(logIn("ana@example.org", "otter12"));
            EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "well within the wait that ends in 503";
            std::this_thread::sleep_for(50ms);
        }
        // Must come before the block ends, where the threads are joined; they would otherwise go
        // on to their limit of 1000 calls each.
        flooding = false;
    }
    for (const Answer& answer : logIns)
        EXPECT_EQ(answer.status, 200) << answer.body;
    // More than the eight log-ins, so serving the returning caller has not shut the new ones out.
    EXPECT_GT(registered, 8) << "the flood was served too";
}

TEST_F(BackendAccounts, RegistersAndLogsInWithTheErrorsThatAppsKnow)
{
    options.passwordCost = PasswordCost::Standard;
    restart();
    const int ana = signUp("Ana@Example.org", "otter12").id();
    // Case and surrounding space in an email do not matter, so this is the account registered
    // above. The password two lines down differs in case only and is refused.
    EXPECT_EQ(logIn(" ana@example.ORG", "otter12").id(), ana);
    // The third argument is the body's own code: 1 for an unknown email, 2 for a wrong password.
    // Without it, isRefused() expects the code to equal the status.
    EXPECT_TRUE(isRefused(logIn("bob@example.org", "otter12"), 404, 1));
    EXPECT_TRUE(isRefused(logIn("ana@example.org", "Otter12"), 403, 2));
    EXPECT_TRUE(isRefused(signUp("ana@example.org", "other12"), 409));
    EXPECT_TRUE(isRefused(signUp("bob@example.org", "123456"), 400));
    // The mail begins with a "To: " line, so a line break within the address could add a header
    // line of its own.
    EXPECT_TRUE(isRefused(signUp("bob@example.org\nSubject: x", "otter12"), 400));
    // A malformed address gives 400, a well-formed one without an account 404.
    EXPECT_TRUE(isRefused(askForCode("nobody"), 400));
    EXPECT_TRUE(isRefused(askForCode("bob@example.org"), 404));
    EXPECT_TRUE(isRefused(changePassword(123456, "otter12", "bob@example.org"), 404));
}

TEST_F(BackendAccounts, AResetCodeSetsThePasswordOnce)
{
    const int ana = signUp("ana@example.org", "otter12").id();
    const int code = mailedCode();
    // One wrong try does not void the code, and checking the right one does not use it up. Only
    // setting a password does, which is why the second change fails.
    EXPECT_TRUE(isRefused(checkCode(code + 1), 403));
    EXPECT_EQ(checkCode(code).status, 200);
    EXPECT_EQ(changePassword(code, "beaver34").id(), ana);
    EXPECT_TRUE(isRefused(changePassword(code, "weasel56"), 403, 2));
    EXPECT_TRUE(isRefused(logIn("ana@example.org", "otter12"), 403, 2));
    // Shows also that the refused change to weasel56 left the password alone.
    EXPECT_EQ(logIn("ana@example.org", "beaver34").id(), ana);
}

TEST_F(BackendAccounts, ResetCodesCannotBeGuessedAtLeisure)
{
    signUp("ana@example.org", "otter12");
    const int expiring = mailedCode();
    // The clock moves by exactly this much, so the code is refused at fifteen minutes sharp, not
    // only after them.
    letPass(15min);
    EXPECT_TRUE(isRefused(changePassword(expiring, "beaver34"), 403, 2));

    const int guessedAt = mailedCode();
    // Guesses 0, 2 and 4 go to the password change, 1 and 3 to the check. Neither call gets five
    // by itself, so the tries must be counted together for the right code to be refused next.
    for (int guess = 0; guess < 5; ++guess)
        guess % 2 ? checkCode(guess) : changePassword(guess, "beaver34");
    EXPECT_TRUE(isRefused(checkCode(guessedAt), 403));

    const int replaced = mailedCode();
    // The left side runs first and mails a new code, which replaces the old one. Should both
    // happen to be equal, the old number is rightly accepted and there is nothing to check.
    EXPECT_TRUE(mailedCode() == replaced || isRefused(checkCode(replaced), 403));
    // The fifth mail of this test, all within a quarter of an hour on the test's clock; the sixth
    // request gets 429. An hour later a code can be had again.
    mailedCode();
    EXPECT_TRUE(isRefused(askForCode(), 429));
    letPass(1h);
    EXPECT_EQ(checkCode(mailedCode()).status, 200);
}

TEST_F(BackendAccounts, StandInTokensPassInTestModeOnly)
{
    const int device = newPlayer("Ana");
    EXPECT_TRUE(isRefused(withGoogle(device, "g1", "test-google-ana"), 403));
    options.testMode = true;
    restart();
    // Refused even in test mode: no token, one of another form, the bare prefix with no name after
    // it, and a token for another network.
    for (const Json& token : {Json(), Json("real.looking.token"), Json("test-google-"), Json("test-facebook-ana")})
        EXPECT_TRUE(isRefused(withGoogle(device, "g1", token), 403)) << token;

    // The first sign-in ties g1 to the device's own user. From then on g1 decides: a second phone
    // that signs in with it gets that same user, not its own.
    EXPECT_EQ(withGoogle(device, "g1", "test-google-ana").id(), device);
    EXPECT_EQ(withGoogle(newPlayer("Second phone"), "g1", "test-google-ana").id(), device);
    // The token belongs to g1 by now, so it does not pass for g2.
    EXPECT_TRUE(isRefused(withGoogle(device, "g2", "test-google-ana"), 403));
    // The device's user is tied to g1 already, so another Google account gets a different user
    // instead of taking this one over.
    EXPECT_NE(withGoogle(device, "g2", "test-google-bob").id(), device);
    const Json vk = {{"id", 0}, {"vkontakteUserId", 77}, {"vkontakteAccessToken", "test-vk-ana"}};
    EXPECT_NE(put("/users/sign-in-by-social-network", vk).id(), device);
}

TEST_F(BackendAccounts, ARegistrationKeepsTheDevicesOwnUserWithItsDuels)
{
    const int device = newPlayer("Ana");
    // `id` is Json, so that a test can send a wrong type as well as a number.
    const auto signUpFrom = [this](const std::string& email, const Json& id) {
        return post("/users/register-by-email",
                    {{"email", email}, {"password", "otter12"}, {"clientVersion", nullptr}, {"id", id}});
    };
    EXPECT_EQ(signUpFrom("ana@example.org", device).id(), device);
    // A user who has an account already is not taken over, and an id that no user has is not made up.
    for (const Json& id : {Json(device), Json(0), Json(device + 100)})
        EXPECT_GT(signUpFrom("bob" + id.dump() + "@example.org", id).id(), device) << id;
    // The id as a string is refused, not converted to a number.
    EXPECT_TRUE(isRefused(signUpFrom("eve@example.org", "1"), 400));
    options.testMode = true;
    restart();
    // The same rule between the two kinds of account: a user registered by email is not taken over
    // by a Google sign-in, nor, below, one with Google by a registration.
    EXPECT_NE(withGoogle(device, "g1", "test-google-ana").id(), device);
    const int second = newPlayer("Second phone");
    EXPECT_EQ(withGoogle(second, "g2", "test-google-bob").id(), second);
    EXPECT_NE(signUpFrom("carl@example.org", second).id(), second);
}

TEST_F(BackendAccounts, DeletingLeavesNothingButAnIdThatTheAppCanGoOnUsing)
{
    const int ana = signUp("ana@example.org", "otter12").id();
    // Made after Ana, so his id is higher. The last line relies on this: an id above Bob's shows
    // that Ana's old one was not given out again.
    const int bob = newPlayer("Bob");
    // Each call from here to the log upload leaves a text of its own, which is searched for after
    // the deletion.
    put(at("/users/", ana), {{"player_name", "Anastasia"}});
    uploadSave(ana, "cloud progress", 10);
    uploadTransfer(ana, "moved progress");
    chat(ana, bob, "a private word");
    post("/logs", {{"user_id", ana}, {"data", "a session log"}});

    EXPECT_EQ(call("DELETE", at("/users/", ana)).status, 200);
    EXPECT_TRUE(isRefused(call("DELETE", at("/users/", ana)), 404));
    EXPECT_TRUE(isRefused(get(at("/users/", ana)), 404));
    // A second phone may still hold the id; its upload must not bring the user back.
    EXPECT_TRUE(isRefused(uploadSave(ana, "from a second phone", 10), 404));
    // The search goes through the raw bytes of the files, so it would also find a deleted row that
    // still lies in a free page of the database.
    const std::string written = everythingWritten();
    for (const char* trace :
         {"ana@example", "Anastasia", "cloud progress", "moved progress", "private word", "session log"})
        EXPECT_EQ(written.find(trace), std::string::npos) << trace;

    // Logging in by the deleted id opens it again, but as a user with an empty name.
    EXPECT_EQ(post(at("/users/log-in/", ana), {{"timezone", "+03:00"}}).status, 200);
    EXPECT_EQ(get(at("/users/", ana)).json()["player_name"], "");
    EXPECT_GT(signUp("ana@example.org", "otter12").id(), bob);
}

TEST_F(BackendAccounts, NoSecretIsLoggedOrStoredInTheClear)
{
    options.testMode = true;
    // A known key, so that it can be searched for below.
    options.signingKey = "a-key-of-sixteen";
    restart();
    const int ana = signUp("ana@example.org", "otter12").id();
    logIn("ana@example.org", "wrong345");
    // Goes through call(), since put() would only send valid JSON. The unclosed string makes
    // parsing fail, and a parser's message may quote its input, password included.
    call("PUT", "/users/log-in-by-email", R"({"password":"broken678)");
    const int resetCode = mailedCode();
    changePassword(resetCode, "beaver34");
    withGoogle(0, "g1", "test-google-ana");
    put(at("/users/", ana), {{"push_token", "push-secret"}});
    // The transfer code travels in the path, so the request log could give it away, for a known
    // call as well as for an unknown one.
    const std::string code = uploadTransfer(ana, "progress");
    get("/dumps/client-version/" + code);
    get("/dumps/no-such-call/" + code);

    // Proves that the call was logged, with a placeholder for the code; an empty log would pass
    // the searches below without showing anything.
    EXPECT_NE(log().find("GET /dumps/client-version/{code} | 200"), std::string::npos);
    EXPECT_EQ(log().find(std::to_string(resetCode)), std::string::npos);
    const std::string written = everythingWritten();
    // Likewise shows that the search does reach the stored password hashes.
    EXPECT_NE(written.find("$argon2id$"), std::string::npos);
    for (const char* secret : {"otter12", "wrong345", "broken678", "beaver34", "test-google", "push-secret",
                               "a-key-of-sixteen", code.c_str()})
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace backend::testing
