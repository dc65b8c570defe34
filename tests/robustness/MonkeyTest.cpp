#include "robustness/Monkey.h"
#include "support/AppTest.h"

#include <QElapsedTimer>

#include <iostream>

namespace {

/// The seed and length of a run can be set from outside, to repeat a failure or to play for longer:
/// TARVELO_MONKEY_SEED=7 TARVELO_MONKEY_ACTIONS=200000 tarvelo-tests --gtest_filter='MonkeyTest.*'
/// TARVELO_MONKEY_SCREEN=400x867 plays on another screen, TARVELO_MONKEY_LANGUAGE=pt on a device in another language.
/// With TARVELO_MONKEY_EVERY_WINDOW set, a run also fails when it has missed a full window that a learner can reach.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

class MonkeyTest : public AppTest {};

TEST_F(MonkeyTest, RandomActionsLeaveNoFaultAndNoScreenThatCannotBeLeft)
{
    const std::uint64_t seed = fromEnvironment("TARVELO_MONKEY_SEED", 107);
    const auto actions = long(fromEnvironment("TARVELO_MONKEY_ACTIONS", 1500));
    if (const QString screen = qEnvironmentVariable("TARVELO_MONKEY_SCREEN"); !screen.isEmpty())
        app.screen = QSize(screen.section('x', 0, 0).toInt(), screen.section('x', 1).toInt());
    if (const QString language = qEnvironmentVariable("TARVELO_MONKEY_LANGUAGE"); !language.isEmpty())
        app.options.systemLanguage = QLocale::codeToLanguage(language);
    // Said first, so that a crash that ends the process can be repeated too.
    std::cout << "Monkey seed " << seed << ", " << actions << " actions on " << app.screen.width() << "x"
              << app.screen.height() << " in " << QLocale::languageToCode(app.options.systemLanguage).toStdString()
              << std::endl;
    Monkey monkey(app, seed);
    QElapsedTimer timer;
    timer.start();
    try {
        monkey.run(actions);
    } catch (const Monkey::Failure& failure) {
        FAIL() << failure.what();
    }
    std::cout << "Monkey seed " << seed << ": " << actions << " actions in " << timer.elapsed() / 1000.0
              << " s; full windows seen: " << monkey.fullWindowsSeen().join(", ").toStdString()
              << "\nFull windows not reached: " << monkey.fullWindowsMissed().join(", ").toStdString() << "\n";
    for (const auto& [window, why] : Monkey::unreachableWindows())
        std::cout << "No learner reaches " << window.toStdString() << ": " << why.toStdString() << "\n";
    for (const auto& [window, count] : monkey.windowsSeen())
        std::cout << "  " << window.toStdString() << " " << count << "\n";
    if (qEnvironmentVariableIsSet("TARVELO_MONKEY_EVERY_WINDOW"))
        EXPECT_THAT(monkey.fullWindowsMissed(), testing::IsEmpty()) << "seed " << seed;
}

} // namespace
