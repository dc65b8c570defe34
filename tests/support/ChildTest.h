#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

/// A test that one of the other tests runs in a child process of its own, to play a second app or to be killed. It
/// exists only in a process whose environment holds `variable`, so an ordinary run neither lists nor skips it.
///
///     CHILD_TEST(DuelJourneyPeer, PlaysWhateverComes, "TARVELO_DUEL_PEER") { ... }
#define CHILD_TEST(suite, name, variable) CHILD_TEST_OF(::testing::Test, suite, name, variable)
/// The same on a fixture of its own, which is also the suite's name.
#define CHILD_TEST_F(fixture, name, variable) CHILD_TEST_OF(fixture, fixture, name, variable)

#define CHILD_TEST_OF(base, suite, name, variable)                                                                     \
    class suite##_##name : public base {                                                                               \
    public:                                                                                                            \
        void TestBody() override;                                                                                      \
    };                                                                                                                 \
    [[maybe_unused]] static const bool registered##suite##name =                                                       \
        qEnvironmentVariableIsSet(variable) &&                                                                         \
        (::testing::RegisterTest(#suite, #name, nullptr, nullptr, __FILE__, __LINE__,                                  \
                                 []() -> base* { return new suite##_##name; }),                                        \
         true);                                                                                                        \
    void suite##_##name::TestBody()
