/*
 * Drives the sign-in page over real HTTP and shows when it refuses a message: before a sign-in is
 * open, with a foreign or absent Origin, and once one message has been taken. Answers are awaited
 * in real time, while the accepted message reaches its handler as the scene runs a frame.
 */
#include "platform/signin/SignInPage.h"
#include "platform/net/Http.h"
#include "support/RealTimeWait.h"
#include "support/SceneTest.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/Provide.h"

#include <QUrl>

namespace {

/// The page that VK sends the browser back to, on a real loopback port.
class SignInPageTest : public SceneTest {
protected:
    SignInPageTest() { desktop = provideFake<FakeDesktop>(); }

    HttpReply send(const QString& method, const QString& path, const QString& origin, const QByteArray& body = {})
    {
        std::optional<HttpReply> reply;
        HttpRequest request{.method = method, .url = base + path, .body = body};
        if (!origin.isEmpty())
            request.headers.emplace_back("Origin", origin);
        Http::send(request, [&reply](const HttpReply& answer) { reply = answer; });
        EXPECT_TRUE(waitInRealTime([&reply] { return reply.has_value(); }));
        // Without an answer the expectation above fails, and the test goes on with a default
        // reply.
        return reply.value_or(HttpReply{});
    }

    std::shared_ptr<FakeDesktop> desktop;
    std::shared_ptr<SignInPage> page = SignInPage::create();
    // Scheme, host and port alone, used both to build request URLs and as the Origin that is
    // accepted.
    QString base = QUrl(page->redirectUrl()).adjusted(QUrl::RemovePath).toString();
    QStringList messages;
};

TEST_F(SignInPageTest, OnlyTheRedirectPageOfASignInThatTheAppStartedIsHeard)
{
    const auto hear = [this](const QString& message) { messages << message; };
    EXPECT_EQ(send("POST", "/message", base, "user_id=1").status, 404);

    ASSERT_TRUE(page->open("https://id.example.org/authorize", hear));
    EXPECT_EQ(desktop->opened, QStringList{"https://id.example.org/authorize"});
    // Browsers never send the fragment to a server, so the page's script has to read it and post
    // it.
    EXPECT_TRUE(send("GET", QUrl(page->redirectUrl()).path(), {}).text().contains("location.hash"));
    EXPECT_EQ(send("POST", "/message", "http://elsewhere.example.org", "user_id=2").status, 404);
    EXPECT_EQ(send("POST", "/message", {}, "user_id=3").status, 404);

    EXPECT_EQ(send("POST", "/message", base, "access_token=t&user_id=4").status, 204);
    runFor(frame);
    EXPECT_EQ(messages, QStringList{"access_token=t&user_id=4"});
    EXPECT_FALSE(page->isOpen());
    send("POST", "/message", base, "user_id=5");
    runFor(frame);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
