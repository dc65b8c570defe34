/*
 * Exercises sockets, HTTP requests and pings against a server on this machine. The network work
 * runs in the background, but its callbacks arrive when the scene steps, so tests first wait for
 * the work and then step. That gap is also used to check that nothing is delivered after a socket
 * is destroyed or the scene has quit.
 */
#include "platform/net/Network.h"

#include "platform/net/Http.h"
#include "platform/net/TcpClient.h"
#include "support/BackgroundWait.h"
#include "support/FakeHttpServer.h"
#include "support/RealTimeWait.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetworkTest : public SceneTest {
protected:
    // The callbacks hold the fixture's address; clients are local to the tests, so they are gone
    // before the fixture is.
    TcpClient::Listener recorder()
    {
        return {.connected = [this] { heard << "connected"; },
                .received = [this](const QByteArray& bytes) { heard << bytes; },
                .closed = [this](const QString&) { heard << "closed"; }};
    }

    FakeHttpServer server;
    QStringList heard;
};

TEST_F(NetworkTest, ASocketTellsItsEventsInOrder)
{
    server.answer({.bytes = "pong"});
    TcpClient client("127.0.0.1", server.port(), recorder());
    waitForBackgroundWork();
    // The blank line ends the request head, which lets the HTTP server answer.
    client.write("ping\r\n\r\n");
    ASSERT_TRUE(waitInRealTime([this] { return heard.contains("closed"); }));
    EXPECT_THAT(heard, ElementsAre("connected", "pong", "closed"));

    heard.clear();
    server.goDown();
    const TcpClient refused("127.0.0.1", server.port(), recorder());
    waitForBackgroundWork();
    scene->step(frame);
    // A refused connection reports only its closing, without a connected event first.
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(NetworkTest, ADestroyedSocketFallsSilent)
{
    {
        const TcpClient client("127.0.0.1", server.port(), recorder());
        // The connection is made, but no step has delivered its event when the client is
        // destroyed.
        waitForBackgroundWork();
    }
    runFor(0.1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetworkTest, QuittingDropsWhatIsInFlight)
{
    server.answer(FakeHttpServer::hang());
    Http::send({.url = server.url(), .timeout = 600}, [this](const HttpReply&) { heard << "reply"; });
    ASSERT_TRUE(waitInRealTime([this] { return !server.requests().empty(); }));
    // The first request has reached the server and hangs there, while this one has only just been
    // sent, so quitting meets both stages. The long timeouts keep either from ending by itself.
    Http::send({.url = server.url(), .timeout = 600}, [this](const HttpReply&) { heard << "reply"; });
    EXPECT_TRUE(BackgroundWork::isUnderWay());
    restartScene();
    EXPECT_FALSE(BackgroundWork::isUnderWay());
    runFor(0.1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetworkTest, OnlyWebAddressesAreFetched)
{
    std::optional<HttpReply> reply;
    Http::send({.url = "file://" + Application::resourcesFolder() + "/Configs/build_config.json"},
               [&](const HttpReply& result) { reply = result; });
    scene->step(frame);
    // The refusal still comes through the callback; value() would throw if no reply had arrived.
    EXPECT_FALSE(reply.value().isWhole());
}

TEST_F(NetworkTest, ThisMachineIsAlwaysWithinReach)
{
    EXPECT_TRUE(Network::instance().isReachable("localhost"));
    // A name that merely begins with the loopback address is not this machine.
    EXPECT_FALSE(Network::isLoopback("127.0.0.1.example.org"));

    std::vector<int> times;
    for (const QString address : {"127.0.0.1", "no address"}) {
        Network::instance().ping(address, 10, [&](int time) { times.push_back(time); });
        // Each ping is finished before the next begins, which fixes the order of the results.
        waitForBackgroundWork();
    }
    scene->step(frame);
    EXPECT_THAT(times, ElementsAre(testing::Gt(0), Network::noEcho));
}

} // namespace
