#pragma once

#include "support/AppDriver.h"

#include <QStringList>

#include <map>
#include <random>

class FakeNetwork;

/// Plays the app at random, as a careless learner would: taps and double taps on whatever is enabled, drags, text of
/// every awkward kind, the back key, lost focus, jumps of the clock, restarts and a server that comes and goes. Half
/// of what it types is what a learner would: one e-mail address and password for every account, the code of the
/// latest mail from the server, the transfer code it last saw, words; and it speaks into the microphone when asked.
///
///     Monkey monkey(app, seed);
///     monkey.run(5000); // throws `Monkey::Failure` on a fault, a crash that throws, or a screen that cannot be left
///
/// The same seed plays the same actions, so a failure is repeated by running again with the seed it names.
class Monkey {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Actions in one window after which it has to show that it can be left.
    static constexpr int patienceInOneWindow = 150;

    Monkey(AppDriver& app, std::uint64_t seed);

    void run(long actions);

    /// How often each window was on top after an action, by template name. Pop-ups are counted too.
    const std::map<QString, long>& windowsSeen() const { return _seen; }
    /// The windows among them that cover the whole screen.
    QStringList fullWindowsSeen() const;
    /// The full windows that a learner can reach and this run has not.
    QStringList fullWindowsMissed() const;
    /// The full windows that no learner can reach, with the reason.
    static const std::map<QString, QString>& unreachableWindows();

    static constexpr auto email = "monkey@example.org";
    static constexpr auto password = "banana-42";

private:
    void act();
    void tapSomething();
    void doubleTapSomething();
    void dragSomewhere();
    void typeSomething();
    /// Types what a learner would into every field, then taps something below them, where a form has its button.
    void fillInTheForm();
    void typeInto(const Node& field, const QString& text);
    std::vector<Node> inputFields() const;
    bool hasAnEmptyField() const;
    QString plausibleTextFor(const Node& field);
    void speak();
    void jumpTheClock();
    void restart();
    void toggleServer();
    /// Backs out and taps every control once; fails when none of it leaves the window.
    void proveTheWindowCanBeLeft();
    void checkAfterAction();
    [[noreturn]] void fail(const QString& what) const;

    std::vector<Node> tappableControls() const;
    Vec2 randomPoint();
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }
    void note(const QString& action);
    QString windowStack() const;

    AppDriver& app;
    std::uint64_t _seed;
    std::mt19937_64 _random;
    std::shared_ptr<FakeNetwork> _network;
    bool _serverDown = false;
    long _done = 0;
    QStringList _trail;
    QString _stackBefore;
    int _actionsInWindow = 0;
    std::map<QString, long> _seen;
    QStringList _fullWindows;
    QString _transferCode;
};
