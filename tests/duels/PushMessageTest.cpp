/*
 * Checks the two steps from pushed bytes to duel messages. MessageFramer remembers an unfinished
 * object between feeds and gives back top-level JSON objects once they close; readPushMessage then
 * reads one object into a ChatPush, a DuelPush or, for what is no message, std::monostate.
 */
#include "duels/socket/PushMessage.h"
#include "duels/socket/MessageFramer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(MessageFramerTest, CutsJoinedAndSplitObjectsWhole)
{
    MessageFramer framer;
    EXPECT_THAT(framer.feed(R"({"battleId":1}{"battleId":2,"type":"your_turn"})"),
                ElementsAre(R"({"battleId":1})", R"({"battleId":2,"type":"your_turn"})"));
    // Braces and quotes inside strings do not count, nor does what stands between objects.
    EXPECT_THAT(framer.feed(R"(noise {"a":"}{\"", "b":{"c)"), IsEmpty());
    EXPECT_TRUE(framer.isInsideMessage());
    // Finishes the object begun in the feed before. The escaped quote in `}{\"` does not end its
    // string, so the braces there stay uncounted.
    EXPECT_THAT(framer.feed(R"(":1}})"), ElementsAre(R"({"a":"}{\"", "b":{"c":1}})"));
    EXPECT_FALSE(framer.isInsideMessage());
}

TEST(MessageFramerTest, AnOversizedObjectStopsTheStream)
{
    MessageFramer framer;
    // With its opening brace, this is one byte over the limit.
    EXPECT_THAT(framer.feed('{' + QByteArray(MessageFramer::sizeLimit, 'x')), IsEmpty());
    EXPECT_TRUE(framer.hasOverflowed());
    // After an overflow even a whole small object is no longer cut out.
    EXPECT_THAT(framer.feed(R"(}{"battleId":1})"), IsEmpty());
}

TEST(PushMessageTest, ReadsChatsAndDuelEvents)
{
    // The title and the message travel as Base64 of UTF-8 text.
    const auto chat = readPushMessage(R"({"battleId":4,"messageId":9,"senderId":12,)"
                                      R"("title":"0JvQtdC90LA=","message":"0J/RgNC40LLQtdGCIPCfkYs="})");
    ASSERT_TRUE(std::holds_alternative<ChatPush>(chat));
    EXPECT_EQ(std::get<ChatPush>(chat).message, QString("Привет 👋"));
    EXPECT_EQ(std::get<ChatPush>(chat).title, QString("Лена"));
    EXPECT_EQ(std::get<ChatPush>(chat).senderId, 12);

    const auto event = readPushMessage(R"({"battleId":4,"type":"you_win"})");
    ASSERT_TRUE(std::holds_alternative<DuelPush>(event));
    EXPECT_EQ(std::get<DuelPush>(event).type, "you_win");
}

TEST(PushMessageTest, IgnoresOrRefusesWhatIsNotAMessage)
{
    // None of these has a battleId, and even broken JSON passes without an exception.
    for (const char* ignored : {"", "[1,2]", "7", R"("text")", R"({"type":"your_turn"})", "{"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(readPushMessage(ignored))) << ignored;
    // A battleId is present here, but a value is of the wrong type, not Base64, missing or beyond
    // any integer.
    for (const char* refused : {R"({"battleId":"x"})", R"({"battleId":1,"messageId":2,"senderId":3,"title":"***"})",
                                R"({"battleId":1,"messageId":2,"senderId":3})", R"({"battleId":1e99})"})
        EXPECT_THROW(readPushMessage(refused), std::exception) << refused;
}

} // namespace
