/*
 * These tests run sign-in through VK from end to end: the backend under test sends its token check
 * to an HTTP or HTTPS server on loopback, whose answer depends on the token's text. The fixture
 * points the backend's options at that server and restarts it; a test that changes an option
 * restarts it again before the next call. Tests judge by the status that the caller gets and by
 * the questions the server noted, which also show when VK was not asked at all. The notes are
 * shared between the server's threads and the test, so a mutex guards them.
 */
#include "BackendFixture.h"

#include "backend/api/Signature.h"
#include "backend/services/VkTokens.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Answers VK's token check on loopback for a few known tokens, and notes what it was asked.
class VkStandIn {
public:
    struct Question {
        std::string token;
        std::string serviceToken;
        std::string version;
        bool operator==(const Question&) const = default;
    };

    VkStandIn() : VkStandIn(std::make_unique<httplib::Server>(), "http") {}
    /// Over HTTPS, with a certificate for 127.0.0.1.
    VkStandIn(X509* certificate, EVP_PKEY* key)
        : VkStandIn(std::make_unique<httplib::SSLServer>(certificate, key), "https")
    {
    }

    VkStandIn(std::unique_ptr<httplib::Server> server, const char* scheme) : _server(std::move(server)), _scheme(scheme)
    {
        // Enough threads that every check that the server lets through waits here at once.
        _server->new_task_queue = [] { return new httplib::ThreadPool(24); };
        // Runs on the server's pool threads, several at once. The parameters arrive decoded, so a
        // noted token equals the original only if the backend escaped it properly in its request.
        _server->Get("/method/secure.checkToken", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string token = request.get_param_value("token");
            {
                // The lock ends before the delays below, so that slow answers overlap instead of
                // queueing. Noting the question first also counts checks that the backend gives up
                // on.
                const std::scoped_lock lock(_mutex);
                _questions.push_back({token, request.get_param_value("access_token"), request.get_param_value("v")});
            }
            // One second outlasts the fixture's 300 ms time-out. Afterwards the token goes through
            // the usual lookup, though the backend has stopped waiting by then.
            if (token == "slow-token")
                std::this_thread::sleep_for(1s);
            // "late-N" is user N's, vouched for just within VK's time-out.
            if (token.starts_with("late-")) {
                std::this_thread::sleep_for(9500ms);
                response.set_content(R"({"response":{"success":1,"user_id":)" + token.substr(5) + "}}",
                                     "application/json");
                return;
            }
            // Vouches for user 4004 a byte at a time, each well within the time-out and all of them far beyond it.
            if (token == "trickling-token") {
                // The reply is 41 bytes, so at 100 ms a byte it takes over 4 s, while no single
                // gap comes near 300 ms. `offset` counts the bytes already sent, which makes it
                // the index of the next one.
                response.set_chunked_content_provider(
                    "application/json", [](std::size_t offset, httplib::DataSink& sink) {
                        constexpr std::string_view reply = R"({"response":{"success":1,"user_id":4004}})";
                        std::this_thread::sleep_for(100ms);
                        if (offset < reply.size())
                            sink.write(reply.data() + offset, 1);
                        else
                            sink.done();
                        return true;
                    });
                return;
            }
            // `owners` is const, so the pool's threads read it without the lock. The id is spliced
            // in without quotes and reaches the backend as a JSON number.
            const auto owner = owners.find(token);
            response.set_content(owner == owners.end()
                                     ? R"({"error":{"error_code":15,"error_msg":"Access denied: invalid token"}})"
                                     : R"({"response":{"success":1,"user_id":)" + owner->second +
                                           R"(,"date":1709647629,"expire":1709734029}})",
                                 "application/json");
        });
        // The port is bound before the thread starts, so `url()` is right as soon as the
        // constructor returns.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }
    ~VkStandIn()
    {
        // Stopping makes `listen_after_bind()` return, without which the join would wait for ever.
        // The join has to come before the members go, as the handlers use the mutex and the notes.
        _server->stop();
        _thread.join();
    }

    std::string url() const { return _scheme + "://127.0.0.1:" + std::to_string(_port) + '/'; }
    // Returns a copy, since handlers may still be adding questions while the caller looks at it.
    std::vector<Question> questions()
    {
        const std::scoped_lock lock(_mutex);
        return _questions;
    }

    // The first token holds characters that mean something in a query string: unescaped, it would
    // be cut at the `&`, and its `+` would turn into a space.
    const std::map<std::string, std::string> owners = {{"ana&token=+1 %", "1001"}, {"bob-token", "2002"}};

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<Question> _questions;
};

/// A certificate for 127.0.0.1 that signs itself, and its key.
class OwnCertificate {
public:
    OwnCertificate() : key(EVP_RSA_gen(2048)), certificate(X509_new())
    {
        // Versions count from zero, so 2 means X.509 v3, the version that allows the extensions
        // added below.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Both times are seconds from now: valid since a minute ago, for another hour.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // A client that connects to an IP address looks for it among the alternative names, hence
        // the `IP:` entry. `CA:TRUE` lets the certificate act as the authority for itself once it
        // is in the trust store.
        for (const auto& [kind, value] :
             {std::pair(NID_subject_alt_name, "IP:127.0.0.1"), std::pair(NID_basic_constraints, "critical,CA:TRUE")}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
            // Adding stores a copy, so the extension is still ours to free.
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~OwnCertificate()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    void save(const std::string& file) const
    {
        FILE* stream = std::fopen(file.c_str(), "w");
        PEM_write_X509(stream, certificate);
        std::fclose(stream);
    }

    EVP_PKEY* key;
    X509* certificate;
};

/// A loopback port on which nobody listens.
int closedPort()
{
    httplib::Server probe;
    return probe.bind_to_any_port("127.0.0.1");
}

class BackendVk : public BackendFixture {
protected:
    // `vk` is already listening when this body runs, as members are constructed first. The base
    // class knows nothing of these options, so the server must restart to take them up.
    BackendVk()
    {
        options.vkApiUrl = vk.url();
        options.vkServiceToken = "service-secret";
        options.providerTimeout = 300ms;
        restart();
    }

    Answer withVk(int deviceUser, int vkUserId, const std::string& token)
    {
        return put("/users/sign-in-by-social-network", {{"id", deviceUser},
                                                        {"vkontakteUserId", vkUserId},
                                                        {"vkontakteEmail", nullptr},
                                                        {"clientVersion", "5.0.0"},
                                                        {"vkontakteAccessToken", token}});
    }

    VkStandIn vk;
};

TEST_F(BackendVk, SignsInOnlyTheUserThatVkVouchesFor)
{
    const int device = newPlayer("Ana");
    // The first sign-in ties VK user 1001 to this device's user. The second phone then signs in as
    // the same VK user and gets the first device's id, not its own.
    EXPECT_EQ(withVk(device, 1001, "ana&token=+1 %").id(), device);
    EXPECT_EQ(vk.questions().back(), (VkStandIn::Question{"ana&token=+1 %", "service-secret", "5.131"}));
    EXPECT_EQ(withVk(newPlayer("Second phone"), 1001, "ana&token=+1 %").id(), device);

    struct Case {
        const char* token;
        int status;
    };
    // A token of VK user 2002 does not prove 1001, and an unknown one proves nobody: both get 403.
    // No answer in time is 503, since it says nothing about the token.
    for (const auto& [token, status] : {Case{"bob-token", 403}, Case{"stolen-token", 403}, Case{"slow-token", 503}})
        EXPECT_TRUE(isRefused(withVk(device, 1001, token), status)) << token;
    // An empty token, or a VK token passed off as Google's, must be refused without a question to
    // VK, so the count stays as it is here.
    const std::size_t asked = vk.questions().size();
    EXPECT_TRUE(isRefused(withVk(device, 1001, ""), 403));
    EXPECT_TRUE(isRefused(put("/users/sign-in-by-social-network",
                              {{"id", device}, {"googleUserId", "1001"}, {"googleIdToken", "ana&token=+1 %"}}),
                          403));
    EXPECT_EQ(vk.questions().size(), asked);

    options.vkApiUrl = "http://127.0.0.1:" + std::to_string(closedPort());
    restart();
    EXPECT_TRUE(isRefused(withVk(device, 1001, "ana&token=+1 %"), 503));

    // The backend is shut down before its database is read as raw bytes, so that the search covers
    // what it wrote up to its end.
    server.reset();
    std::ifstream database(options.dataDir / "server.db3", std::ios::binary);
    const std::string written = log() + std::string(std::istreambuf_iterator<char>(database), {});
    for (const char* secret : {"ana&token", "bob-token", "stolen-token", "service-secret"})
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
}

TEST_F(BackendVk, TokensTurnedDownFromOneAddressLeaveTheOwnerFree)
{
    const int device = newPlayer("Ana");
    callingFrom = "127.0.0.2";
    EXPECT_EQ(withVk(device, 1001, "ana&token=+1 %").id(), device);
    // Even guesses use an unknown token and odd ones another user's, so both kinds are among the
    // 20 refusals. After them even the right token gets 429 from this address, and VK is not
    // asked.
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_TRUE(isRefused(withVk(device, 1001, guess % 2 ? "bob-token" : "stolen-token"), 403));
    const std::size_t asked = vk.questions().size();
    EXPECT_TRUE(isRefused(withVk(device, 1001, "ana&token=+1 %"), 429));
    EXPECT_EQ(vk.questions().size(), asked);
    callingFrom.clear();
    EXPECT_EQ(withVk(device, 1001, "ana&token=+1 %").id(), device);
}

TEST_F(BackendVk, GivesUpWhenVksWholeReplyTakesLongerThanTheTimeOut)
{
    const int device = newPlayer("Ana");
    const auto start = Clock::now();
    EXPECT_TRUE(isRefused(withVk(device, 4004, "trickling-token"), 503));
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST_F(BackendVk, ChecksThatWaitForVkLeaveTheWorkersFree)
{
    // Must exceed the 9.5 s that a "late-" answer takes, or no sign-in here could succeed.
    options.providerTimeout = 10s;
    restart();
    std::vector<std::string> requests;
    for (int index = 0; index < 16; ++index) {
        const std::string path = "/users/sign-in-by-social-network";
        const int vkUser = 3001 + index;
        const std::string body = Json{
            {"id", newPlayer("Player")},
            {"vkontakteUserId", vkUser},
            {"clientVersion", "5.0.0"},
            {"vkontakteAccessToken",
             at("late-", vkUser)}}.dump();
        // Requests are built and signed beforehand, so that the threads only send them. The
        // signature covers the URL and the body, so neither may change afterwards.
        requests.push_back("PUT " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                           "\r\nAccess-Rnd: r\r\nAccess-Hash: " +
                           signatureOf(server->signingKey(), "r", "PUT", server->url() + path, body) +
                           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    const int player = newPlayer("Ana");
    std::atomic<int> signedIn = 0;
    std::atomic<int> busyAtOnce = 0;
    std::vector<Clock::duration> honest;
    {
        std::vector<std::jthread> signIns;
        for (std::size_t index = 0; index < requests.size(); ++index) {
            signIns.emplace_back([&, index] {
                const auto start = Clock::now();
                Wire wire(server->port(), "127.0.1." + std::to_string(index + 2));
                wire.write(requests[index]);
                const std::string reply = wire.readAll();
                signedIn += reply.starts_with("HTTP/1.1 200");
                // Only a quick 503 counts as turned away for want of room; one that came after the
                // 10 s time-out would not.
                busyAtOnce += reply.starts_with("HTTP/1.1 503") && Clock::now() - start < 1s;
            });
        }
        // Nine seconds end before the first late answer at 9.5 s, so these calls are made while
        // the checks are still held up. The threads join at the end of the block, before the
        // counters are read.
        for (const auto end = Clock::now() + 9s; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
            const auto start = Clock::now();
            EXPECT_EQ(get(at("/users/", player)).status, 200);
            honest.push_back(Clock::now() - start);
        }
    }
    std::ranges::sort(honest);
    // With 180 calls this is index 178, the second slowest, so a single stray delay does not fail
    // the test.
    EXPECT_LT(honest[honest.size() * 99 / 100], 500ms) << honest.size() << " calls";
    EXPECT_EQ(signedIn, VkTokens::mostChecksAtOnce);
    EXPECT_EQ(busyAtOnce, 16 - VkTokens::mostChecksAtOnce);
}

TEST_F(BackendVk, TrustsOnlyACertificateThatTheSystemTrusts)
{
    const OwnCertificate own;
    VkStandIn secure(own.certificate, own.key);
    options.vkApiUrl = secure.url();
    restart();
    const int device = newPlayer("Ana");
    EXPECT_TRUE(isRefused(withVk(device, 1001, "ana&token=+1 %"), 503));
    // The handshake fails before any request is sent, so the token never reaches a server that is
    // not trusted.
    EXPECT_TRUE(secure.questions().empty());

    const std::string trusted = folder.filePath("trusted.pem").toStdString();
    own.save(trusted);
    ::setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    // OpenSSL takes its default trust file from this variable, so the call has to fall between
    // setting and unsetting it. The backend is not restarted in between.
    const Answer signedIn = withVk(device, 1001, "ana&token=+1 %");
    ::unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(signedIn.id(), device);
}

TEST_F(BackendVk, IsNotAskedWithoutAServiceTokenNorOverPlainHttpElsewhere)
{
    options.vkServiceToken.clear();
    restart();
    EXPECT_TRUE(isRefused(withVk(newPlayer("Ana"), 1001, "ana&token=+1 %"), 403));
    EXPECT_TRUE(vk.questions().empty());

    // Most of these resemble loopback without being it: a name that starts with 127, an address
    // that is only the user part before the `@`, or text after the bracket.
    for (const char* elsewhere : {"http://api.example.org", "http://127.example.org", "http://127.0.0.1.example.org",
                                  "http://127.0.0.1@example.org", "http://[::1]x.example.org"}) {
        options.vkApiUrl = elsewhere;
        EXPECT_THROW(restart(), std::invalid_argument) << elsewhere;
    }
    for (const char* loopback : {"http://[::1]:8080", "http://localhost:8080/vk", "http://127.1.2.3"}) {
        options.vkApiUrl = loopback;
        EXPECT_NO_THROW(restart()) << loopback;
    }
}

} // namespace
} // namespace backend::testing
