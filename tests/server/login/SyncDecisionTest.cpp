/*
 * Feeds decideSync a table of word counts, one from the device and an optional one from the cloud.
 */
#include "server/login/SyncDecision.h"

#include <gtest/gtest.h>

namespace {

TEST(SyncDecision, TheSideWithMoreWordsWins)
{
    using enum SyncAction;
    struct Case {
        int local;
        std::optional<int> cloud;
        SyncAction action;
    };
    // An unknown cloud count is not zero: 1 against 0 uploads, but 5 against none downloads. With
    // no count, 10 words still download and 11 upload.
    const Case cases[] = {
        {0, 120, Download},
        {0, std::nullopt, Download},
        {0, 0, Download},
        {-1, std::nullopt, Download},
        {30, 31, Download},
        {30, 30, Nothing},
        {30, 29, Upload},
        {1, 0, Upload},
        {5, std::nullopt, Download},
        {10, std::nullopt, Download},
        {11, std::nullopt, Upload},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(decideSync(each.local, each.cloud), each.action)
            << each.local << " on the device, " << each.cloud.value_or(-1) << " in the cloud";
    }
}

} // namespace
