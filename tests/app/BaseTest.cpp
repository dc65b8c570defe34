/*
 * Checks the application's basic services one by one: command dispatch, configuration, session
 * logs, background tasks, version comparison, text formatting and fault reports. Each test runs on
 * the SceneTest fixture and feeds its service literal input, mostly at the edges where a rule
 * changes.
 */
#include "support/SceneTest.h"

#include "app/base/CommandDispatcher.h"
#include "app/base/ConfigManager.h"
#include "app/base/Logger.h"
#include "app/base/QuorvinExtensions.h"
#include "app/base/ThreadTask.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "support/BackgroundWait.h"

namespace {

using AppBase = SceneTest;

TEST_F(AppBase, SendReachesThoseBoundWhenItBegan)
{
    Owner owner;
    QStringList calls;
    // Declared ahead of the binding so that the handler can reach its own handle and unbind itself
    // while it runs.
    CommandBind first;
    first = CommandDispatcher::Bind("PAGE", &owner, [&](const Command& command) {
        calls << "first " + toText(static_cast<const CommandInt&>(command).value);
        CommandDispatcher::Unbind(first);
        CommandDispatcher::Bind("PAGE", &owner, [&](const Command&) { calls << "late"; });
    });
    CommandDispatcher::Bind("PAGE", &owner, [&](const Command&) { calls << "second"; });
    // "late" is bound during this send and must not hear it. The next send finds "first" gone,
    // which also matters for its cast: that command is no CommandInt.
    CommandDispatcher::SendEvent(CommandInt("PAGE", 12));
    CommandDispatcher::SendEvent("PAGE");
    EXPECT_EQ(calls, QStringList({"first 12", "second", "second", "late"}));
}

TEST_F(AppBase, ConfigurationFallsBackAndRefusesMalformedFiles)
{
    ConfigManager& config = ConfigManager::instance();
    config.loadConstants(R"({"constants": {"bot_attack_delay_1": 5}})");
    // The levels are listed out of order on purpose; the lookups below must not depend on the
    // order.
    config.loadUserLevels(R"({"userLevel": [{"level": 3, "experiense": 50}, {"level": 2, "experiense": 20}]})");
    EXPECT_EQ(ConfigManager::getBotAttackDelay(1), 5);
    // The file has no delay for 2, so the built-in value answers.
    EXPECT_EQ(ConfigManager::getBotAttackDelay(2), 2940);
    // A threshold belongs to its level: 20 is already level 2, 49 still is, and anything beyond
    // the last threshold stays at level 3.
    for (const auto& [experience, level] : {std::pair{0, 1}, {20, 2}, {49, 2}, {9000, 3}})
        EXPECT_EQ(ConfigManager::getLevelForExperiense(experience), level);
    EXPECT_EQ(ConfigManager::getExperienseForLevel(4), 100500);
    for (const auto& [exams, stars] : {std::pair{-1, 0}, {2, 1}, {3, 2}, {49, 3}, {99, 4}, {100, 5}})
        EXPECT_EQ(ConfigManager::getStarCountForExam(exams), stars);

    // Refused are an empty text, a list in place of an object, a fraction and a number in quotes.
    for (const char* json : {"", "[]", R"({"constants": {"a": 1.5}})", R"({"constants": {"a": "1"}})"})
        EXPECT_THROW(config.loadConstants(json), Error) << json;
    // Level 1 appears twice, which is an error even though the experience differs.
    EXPECT_THROW(
        config.loadUserLevels(R"({"userLevel": [{"level": 1, "experiense": 0}, {"level": 1, "experiense": 1}]})"),
        Error);
}

TEST_F(AppBase, LoggerKeepsThreeSessionsAndEmptiesAReusedFile)
{
    const Ref<Logger> logger = Scene::add<Logger>();
    // Logging must also work while no session is open.
    Log::info("before any session");
    logger->RecreateSession({5, "Ana", 7});
    Log::info(QString("stale ").repeated(500));
    // The loop ends on session 5 again, whose earlier log held the stale text; none of it may show
    // up in the new one.
    for (int session = 1; session <= 5; ++session)
        logger->RecreateSession({session, "Ana", 7});
    EXPECT_THAT(QDir(folder.path()).entryList({"Tarvelo_log_*"}),
                testing::ElementsAre("Tarvelo_log_3.txt", "Tarvelo_log_4.txt", "Tarvelo_log_5.txt"));

    const QString header = logger->getCurrentLog();
    EXPECT_TRUE(header.contains("Account: Ana\nServerId: 7\n"));
    EXPECT_FALSE(header.contains("stale"));
    // A Cyrillic word shows that text outside ASCII survives, and the checks below that a message
    // is appended after the header.
    Log::warning("мост");
    EXPECT_TRUE(logger->getCurrentLog().startsWith(header));
    EXPECT_TRUE(logger->getCurrentLog().endsWith(" -- logType = Warning\n мост\n"));
}

// An exception in the work must leave the task both done and failed, or whoever waits for IsDone
// would wait forever.
TEST_F(AppBase, FailedTaskStillEnds)
{
    const ThreadTask task([] { throw Error("boom"); });
    waitForBackgroundWork();
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(task.hasFailed());
}

TEST_F(AppBase, VersionsCompareByNumbers)
{
    // Set before the restart, so that the new scene runs as version 4.10.0.
    options.version = "4.10.0";
    restartScene();
    // Each part takes three digits: 4 * 1,000,000 + 9 * 1,000 + 4.
    EXPECT_EQ(Utils::versionIndex("4.9.4"), 4'009'004);
    for (const char* malformed : {"", "4.9", "1.2.3.4", "a.b.c", "1..2", "99999.0.0"})
        EXPECT_EQ(Utils::versionIndex(malformed), -1) << malformed;
    EXPECT_FALSE(Utils::isVersionGreat("4.9.4"));
    EXPECT_TRUE(Utils::isVersionGreat("4.10.0"));
    // An unreadable version does not hold the running one back.
    EXPECT_TRUE(Utils::isCurrnetVersionHighOrEqualThen("x"));
    EXPECT_FALSE(Utils::isCurrnetVersionHighOrEqualThen("4.10.1"));
    // The last part is left out here, so 4.10.0 satisfies 4.10.1.
    EXPECT_TRUE(Utils::isCurrnetMajorMinorVersionHighOrEqualThen("4.10.1"));
    // Compared as text, "1.10" would come before "1.9".
    EXPECT_TRUE(Utils::Smaller("1.9", "1.10"));
    // With equal leading parts, the version with fewer parts is the smaller.
    EXPECT_TRUE(Utils::Smaller("1.2", "1.2.0"));
    EXPECT_FALSE(Utils::Smaller("1.10", "1.10"));
    EXPECT_FALSE(Utils::Smaller("2", "1.99"));
}

TEST_F(AppBase, TextsAreFormattedAndChecked)
{
    using namespace Quorvin::QuorvinExtensions;
    // 400000 seconds are 111 hours and 6 minutes, with no wrap into days, while 3725 seconds lose
    // their hour and show 2:05. Fractions are cut, not rounded. secondsToHMSdS takes milliseconds.
    // An inserted "{1}" is not expanded again, and a placeholder without an argument stays. The
    // date reads day first: 1 February plus 28 days is 1 March.
    const std::pair<QString, QString> cases[] = {
        {Utils::secondsToHM(400000), "111:06"},
        {Utils::secondsToMS(3725), "2:05"},
        {Utils::secondsToMS(59.9), "0:59"},
        {Utils::secondsToHMSdS(3'723'456, true, true, true, true), "01:02:03.4"},
        {Substring("name=abc;x", "name=", ";"), "abc"},
        {formatText("{1} {0} {2}", "{1}", true), "True {1} {2}"},
        {DateTime::parse("1/2/2027 03:04:05", "d/M/yyyy HH:mm:ss")->addDays(28).toString("yyyy-MM-dd HH"),
         "2027-03-01 03"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Ticks are steps of 100 nanoseconds counted from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_TRUE(IsPasswordValid("abcde1"));
    // One lacks a digit, one lacks a letter, and the last has both but is too short.
    for (const char* weak : {"abcdef", "123456", "ab12"})
        EXPECT_FALSE(IsPasswordValid(weak)) << weak;
}

TEST_F(AppBase, AFaultCarriesTheStackThatLedToIt)
{
    Log::fault("Dialogs | {0} exercises", 3);
    const QStringList problems = log.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    const QStringList parts = problems[0].split(" stack: ");
    // An ASSERT, because parts[1] is read below and must exist.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], "Dialogs | 3 exercises");
    // The caller's frame and the frames that called it, each naming the binary it runs in.
    EXPECT_GE(parts[1].split('\n').size(), 3);
    EXPECT_TRUE(parts[1].contains("tarvelo-tests")) << parts[1].toStdString();
}

} // namespace
