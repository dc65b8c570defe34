/*
 * Checks how readVkMessage picks fields out of a login reply, and that its errors quote the
 * message with the token's value removed.
 */
#include "server/login/social/VkMessage.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(VkMessage, ReadsTheUserIdTheAddressAndTheToken)
{
    // The address appears twice, and the later one wins.
    const VkData withEmail = readVkMessage("access_token=abc&expires_in=0&user_id=42&email=a&email=b@c.d");
    EXPECT_EQ(withEmail.vkontakteUserId, 42);
    EXPECT_EQ(withEmail.vkontakteEmail, "b@c.d");
    EXPECT_EQ(withEmail.vkontakteAccessToken, "abc");

    const VkData withoutEmail = readVkMessage("expires_in=0&access_token=abc&user_id=7");
    EXPECT_EQ(withoutEmail.vkontakteUserId, 7);
    // A missing address is null, while a missing token below is merely empty and raises no error.
    EXPECT_TRUE(withoutEmail.vkontakteEmail.isNull());
    EXPECT_EQ(withoutEmail.vkontakteAccessToken, "abc");

    EXPECT_TRUE(readVkMessage("expires_in=0&user_id=7").vkontakteAccessToken.isEmpty());
}

TEST(VkMessage, RefusesWithTheReasonAndWithoutTheToken)
{
    struct Case {
        const char* message;
        const char* failure;
    };
    // Each failure is the expected start of the error text. The number 2 stands where the id ends
    // the message, 1 where another field follows it. An id too large for an int counts as
    // non-numeric.
    const Case cases[] = {
        {"access_token=abc&expires_in=0", "No userId: access_token=&expires_in=0"},
        {"access_token=abc&user_id=7x", "Non-numeric userId 2: access_token=&user_id=7x"},
        {"access_token=abc&user_id=99999999999", "Non-numeric userId 2: "},
        {"access_token=abc&user_id=x&email=a@b.c", "Non-numeric userId 1: access_token=&user_id=x&email=a@b.c"},
        {"access_token=abc&email=a@b.c", "from: Failed to find an instance of the first anchor: access_token=&"},
    };
    for (const Case& each : cases) {
        try {
            readVkMessage(each.message);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << each.message << " was read";
        } catch (const Error& error) {
            EXPECT_TRUE(QString(error.what()).startsWith(each.failure)) << error.what();
            EXPECT_FALSE(QString(error.what()).contains("abc")) << error.what();
        }
    }
}

} // namespace
