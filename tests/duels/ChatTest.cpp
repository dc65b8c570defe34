#include "duels/chat/Chat.h"
#include "duels/DuelSetup.h"
#include "engine/ui/Controls.h"
#include "support/AppTest.h"

namespace {

class ChatTest : public AppTest {
protected:
    ChatTest()
    {
        app.seedReturningLearner();
        app.startInDuelHub();
        app.runUntil([] { return sw().getServerId() > 0; });
        partner = DuelSetup::registerPlayer(app, "Марина");
    }

    /// The partner writes, and the learner then opens the conversation. Yields the bubble's text.
    Label receive(const QString& text)
    {
        const int own = sw().getServerId();
        DuelSetup::actAs(app, partner.serverId, [&] { ServerConnector::sendChatMessage(own, text, 0, {}); });
        Chat::open(partner.serverId, partner.playerName, 0);
        app.waitFor("Chat/message");
        for (const Node& message : app.findAll("Chat/message")) {
            if (Label(message).text() == text)
                return Label(message);
        }
        throw std::runtime_error("The message is not shown");
    }

    UserInfo partner;
};

TEST_F(ChatTest, AnEndlessWordIsReadAtFullSizeFromTheTopOfItsBubble)
{
    for (const int length : {60, 8000}) {
        SCOPED_TRACE(length);
        const Label message = receive(QString("wow").repeated(length).left(length));
        const Node bubble = message.parent();
        const auto lines = message.characterAreas(0, length);
        ASSERT_GT(lines.size(), 1u);
        EXPECT_GE(lines.front().size.y, message.fontSize()) << "shrunk below its size";
        // The text begins at the bubble's top and ends inside it.
        const double top = bubble.worldPosition().y + bubble.height() / 2;
        const double bottom = top - bubble.height();
        const double textTop = message.worldPosition().y + message.height() / 2 + lines.front().position.y;
        const double textBottom =
            message.worldPosition().y + message.height() / 2 + lines.back().position.y - lines.back().size.y;
        EXPECT_LT(top - textTop, 40);
        EXPECT_GT(textBottom, bottom);
        EXPECT_FALSE(app.simulator().elidedTexts().contains(message.plainText()));
        app.tap("Chat/backButton");
    }
}

TEST_F(ChatTest, MessagesAroundThePushLimitAndOnesThatEndInAnEllipsisArriveWholeAndInOrder)
{
    Chat::open(partner.serverId, partner.playerName, 0);
    app.waitFor("Chat/messageInput");
    // Lengths on both sides of what a push carries, in one-byte and two-byte letters, and texts of the partner's own
    // that end in an ellipsis.
    QStringList sent;
    for (int length = 600; length <= 640; length += 4)
        sent << QString("a").repeated(length);
    for (int length = 296; length <= 320; length += 3)
        sent << QString("ã").repeated(length);
    sent << "Até amanhã…" << QString("Ну и ну…").repeated(60);
    // One by one, so that they come in this order, and with the app otherwise the learner's.
    const int own = sw().getServerId();
    for (const QString& text : sent) {
        bool isSent = false;
        sw().setServerUserId(partner.serverId);
        ServerConnector::sendChatMessage(own, text, 0, [&](WWWError) { isSent = true; });
        sw().setServerUserId(own);
        app.runUntil([&] { return isSent; });
    }
    const auto shown = [&] {
        QStringList texts;
        for (const Node& message : app.findAll("Chat/message"))
            texts << Label(message).text();
        return texts;
    };
    app.runUntil([&] { return shown().size() >= sent.size(); });
    EXPECT_EQ(shown(), sent);
}

} // namespace
