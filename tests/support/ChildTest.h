#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

/// A test that one of the other tests runs in a child process of its own, to play a second app or to be killed. It
/// exists only in a process whose environment holds `variable`, so an ordinary run neither lists nor skips it.
///
///     CHILD_TEST(DuelJourneyPeer, PlaysWhateverComes, "TARVELO_DUEL_PEER") { ... }
#define CHILD_TEST(suite, name, variable)                                                                              \
    class suite##_##name : public testing::Test {                                                                      \
    public:                                                                                                            \
        void TestBody() override;                                                                                      \
    };                                                                                                                 \
    [[maybe_unused]] static const bool registered##suite##name =                                                       \
        qEnvironmentVariableIsSet(variable) &&                                                                         \
        (testing::RegisterTest(#suite, #name, nullptr, nullptr, __FILE__, __LINE__,                                    \
                               []() -> testing::Test* { return new suite##_##name; }),                                 \
         true);                                                                                                        \
    void suite##_##name::TestBody()
