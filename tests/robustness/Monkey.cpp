/*
 * Plays the app with random but repeatable actions and throws a report as soon as something
 * breaks. Each turn of run lets act draw one action, then checks the log, a requested quit and
 * whether the windows have changed. Too many actions on an unchanged window stack start a trial of
 * whether that screen can be left at all. The count of finished actions numbers the trail of
 * recent steps, so a report can say which seed and how many actions lead back to the failure.
 */
#include "robustness/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Screen.h"
#include "support/WindowTemplates.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/FakeSpeechRecognizer.h"
#include "support/fakes/Provide.h"
#include "ui/WinManager.h"
#include "ui/Window.h"

#include <QDir>
#include <QRegularExpression>

#include <exception>

namespace {

/// What people type into a field by mistake or on purpose.
const QStringList awkwardTexts = {
    "",
    QString(10'000, 'a'),
    "😀👍🏽 🇷🇺",
    R"(it's "quoted")",
    "<b>bold</b> <a href='x'>link</a> &amp;",
    "../../etc/passwd",
    "'; DROP TABLE QuestionHistorys; --",
    "   ",
    "{0} %1 %s",
    "слово",
};

/// Words a learner looks up, says or sends.
const QStringList words = {"cat", "house", "hello", "apple", "to run", "beautiful", "кошка", "42"};

bool isInputField(const Node& node)
{
    // The node counts as a field if it has the property at all, whether or not it is being edited
    // now.
    return node.get("editing").isValid();
}

/// The code in the newest mail that the server inside the app has sent, as the learner reads it from their inbox.
QString latestMailedCode()
{
    const QDir outbox(Application::dataFolder() + "/server/outbox");
    // QDir::Time puts the newest file first.
    const QStringList mails = outbox.entryList({"*.eml"}, QDir::Files, QDir::Time);
    if (mails.isEmpty())
        return {};
    QFile mail(outbox.filePath(mails.first()));
    if (!mail.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression code("Your code: (\\d+)");
    // Without a match captured(1) is empty, the same result as for no mail.
    return code.match(QString::fromUtf8(mail.readAll())).captured(1);
}

} // namespace

// The same seed repeats a run only while the draws keep their number and order, so an added call
// of below changes everything after it.
Monkey::Monkey(AppDriver& app, std::uint64_t seed) : app(app), _seed(seed), _random(seed)
{
    const auto previous = app.beforeStart;
    // Wraps the hook that was there instead of replacing it. The lambda holds this, so the Monkey
    // has to live as long as the driver may start the app. A new network takes over _serverDown,
    // so an outage lasts across a start.
    app.beforeStart = [this, previous] {
        if (previous)
            previous();
        _network = provideFake<FakeNetwork>();
        _network->isOnline = !_serverDown;
    };
}

void Monkey::run(long actions)
{
    if (!app.isRunning())
        app.start();
    _stackBefore = windowStack();
    // _done carries on between calls: after run(100), a second run(100) plays actions 101 to 200.
    for (long end = _done + actions; _done < end; ++_done) {
        try {
            act();
        } catch (const Failure&) {
            // Passes a finished report on unchanged, ahead of the general handler that would wrap
            // it in another.
            throw;
        } catch (const std::exception& error) {
            fail(QString("threw: ") + error.what());
        }
        // Stands outside the try, so a failure found here leaves run directly.
        checkAfterAction();
    }
}

QStringList Monkey::fullWindowsSeen() const
{
    QStringList names = _fullWindows;
    names.sort();
    return names;
}

QStringList Monkey::fullWindowsMissed() const
{
    QStringList missed;
    for (const auto& [name, path] : fullWindowTemplates()) {
        // Asks _seen, which also counts transparent windows, and leaves out those listed as
        // unreachable.
        if (!_seen.contains(name) && !unreachableWindows().contains(name))
            missed << name;
    }
    return missed;
}

const std::map<QString, QString>& Monkey::unreachableWindows()
{
    static const std::map<QString, QString> windows = {
        {"GameTypeVoiceRecognize",
         "no series opens the speech exercise; a duel that names it plays the translation choice"},
        {"TestAd", "the stand-in for an ad network's own screen shows only on a test device"},
    };
    return windows;
}

void Monkey::act()
{
    // The bounds are running totals out of 1000, so each share is the gap to the bound before:
    // back has 820 - 710 = 110, or 11 %, and restart only 3. Moving one bound changes two shares.
    const int roll = below(1000);
    // A learner who faces a form mostly starts by filling it in, and one who was mailed a code types it.
    if (roll < 520 && hasAnEmptyField() && (below(4) != 0 || app.sees("fieldCode")))
        fillInTheForm();
    else if (roll < 520)
        tapSomething();
    else if (roll < 570)
        doubleTapSomething();
    else if (roll < 640)
        dragSomewhere();
    else if (roll < 710)
        typeSomething();
    else if (roll < 820) {
        note("back");
        app.back();
    } else if (roll < 850) {
        note("focus lost and regained");
        app.setFocused(false);
        app.runFor(below(5));
        app.setFocused(true);
        app.settle();
    } else if (roll < 875)
        jumpTheClock();
    else if (roll < 905)
        toggleServer();
    else if (roll < 908)
        restart();
    else if (roll < 930)
        speak();
    else {
        // Between 0.1 and 3 seconds, in tenths.
        const double seconds = 0.1 + below(30) / 10.0;
        note(QString("wait %1 s").arg(seconds));
        app.runFor(seconds);
        app.settle();
    }
}

void Monkey::tapSomething()
{
    const std::vector<Node> controls = tappableControls();
    if (controls.empty()) {
        // With no control to hit, a tap on a bare point still counts as the action.
        const Vec2 point = randomPoint();
        note(QString("tap at %1,%2").arg(point.x).arg(point.y));
        app.tapAt(point);
        app.settle();
        return;
    }
    const Node control = controls[below(int(controls.size()))];
    note("tap " + control.name());
    app.tapAt(control.worldPosition());
    app.settle();
}

void Monkey::doubleTapSomething()
{
    const std::vector<Node> controls = tappableControls();
    // The point is fixed before the first tap, so the second lands on whatever has appeared there
    // by then.
    const Vec2 point = controls.empty() ? randomPoint() : controls[below(int(controls.size()))].worldPosition();
    note(QString("double tap %1 at %2,%3").arg(app.simulator().receiverAt(point).name()).arg(point.x).arg(point.y));
    app.tapAt(point);
    // One frame only: settling here would let the first tap's effects finish and turn this into
    // two separate taps.
    app.step();
    app.tapAt(point);
    app.settle();
}

void Monkey::dragSomewhere()
{
    const Vec2 from = randomPoint();
    const Vec2 to = randomPoint();
    note(QString("drag %1,%2 to %3,%4").arg(from.x).arg(from.y).arg(to.x).arg(to.y));
    app.drag(from, to, 0.1 + below(5) / 10.0);
}

void Monkey::typeSomething()
{
    const std::vector<Node> fields = inputFields();
    if (fields.empty()) {
        // Falls back to a tap so that the turn is not wasted; speak and toggleServer do the same.
        tapSomething();
        return;
    }
    if (below(2) == 0) {
        fillInTheForm();
        return;
    }
    const Node field = fields[below(int(fields.size()))];
    typeInto(field, below(2) == 0 ? plausibleTextFor(field) : awkwardTexts[below(int(awkwardTexts.size()))]);
    if (below(2) == 0)
        app.pressEnter();
    app.settle();
}

void Monkey::fillInTheForm()
{
    // Becomes the bottom edge of the lowest field filled. Since y grows upwards, fields centred at
    // 900 and 700 with height 80 give 860 and then 660, and only controls centred below 660 are
    // candidates for the submitting tap. If no field could be filled, it stays at the top of the
    // screen and rules out hardly anything.
    double lowest = Screen::size().y;
    for (const Node& field : inputFields()) {
        // Typing into one field may hide or cover another.
        if (!field || !app.canTap(field))
            continue;
        typeInto(field, plausibleTextFor(field));
        lowest = std::min(lowest, field.worldPosition().y - field.height() / 2);
    }
    std::vector<Node> underneath;
    for (const Node& control : tappableControls()) {
        // Fields are left out, as tapping one would not send the form.
        if (!isInputField(control) && control.worldPosition().y < lowest)
            underneath.push_back(control);
    }
    if (underneath.empty()) {
        app.settle();
        return;
    }
    const Node control = underneath[below(int(underneath.size()))];
    note("tap " + control.name());
    app.tapAt(control.worldPosition());
    app.settle();
}

void Monkey::typeInto(const Node& field, const QString& text)
{
    // Only 40 characters are quoted, or the text of 10,000 letters would swamp the report.
    note(QString("type %1 characters into %2: %3").arg(text.size()).arg(field.name(), text.left(40)));
    app.tapAt(field.worldPosition());
    app.step();
    // Selects and deletes what the field holds, so that the text replaces it rather than being
    // added to it.
    app.simulator().pressKey(Qt::Key_A, Qt::ControlModifier);
    app.simulator().pressKey(Qt::Key_Backspace);
    app.simulator().type(text);
    app.step();
}

bool Monkey::hasAnEmptyField() const
{
    const std::vector<Node> fields = inputFields();
    // False when no field is shown, so act then goes on to a plain tap.
    return std::ranges::any_of(fields, [](const Node& field) { return field.get("text").toString().isEmpty(); });
}

std::vector<Node> Monkey::inputFields() const
{
    std::vector<Node> fields;
    for (const Node& node : app.simulator().shownNodes()) {
        if (isInputField(node) && app.canTap(node))
            fields.push_back(node);
    }
    return fields;
}

QString Monkey::plausibleTextFor(const Node& field)
{
    const QString name = field.name();
    if (name == "fieldEmail")
        return email;
    if (name == "fieldPassword")
        return password;
    if (name == "fieldCode") {
        const QString code = latestMailedCode();
        // With no mail to read, a made-up code is typed.
        return code.isEmpty() ? "123456" : code;
    }
    // Until a transfer code has been noted, this field gets an ordinary word like any other.
    if (name == "codeInput" && !_transferCode.isEmpty())
        return _transferCode;
    if (name == "nameInput")
        return "Monkey";
    return words[below(int(words.size()))];
}

void Monkey::speak()
{
    FakeSpeechRecognizer& recognizer = *app.device.recognizer;
    if (!recognizer.isRecording()) {
        tapSomething();
        return;
    }
    // One time in three a random word is said even though an answer is expected, so wrong answers
    // occur too.
    const QString heard = recognizer.expected.isEmpty() || below(3) == 0
                              ? words[below(int(words.size()))]
                              : recognizer.expected[below(int(recognizer.expected.size()))];
    note("say " + heard);
    // A partial result comes first, such as "ho" for "house". One time in four the recording is
    // then stopped without the full phrase.
    recognizer.sayPart(heard.left(2));
    app.step();
    if (below(4) == 0)
        recognizer.stopIfRecording();
    else
        recognizer.say(heard);
    app.settle();
}

void Monkey::jumpTheClock()
{
    const DateTime now = Clock::now();
    DateTime then;
    switch (below(4)) {
    case 0: then = now.addMinutes(1 + below(60)); break;
    case 1: then = now.addDays(1); break;
    case 2: then = now.addDays(3 + below(30)); break;
    // Fifteen seconds before the new year, so that the actions that follow can cross midnight and
    // the year's end.
    default: then = DateTime(now.year(), 12, 31, 23, 59, 45); break;
    }
    // In the last seconds of the year that moment is already past; the clock is moved forward
    // instead, never back.
    if (then < now)
        then = now.addMinutes(1);
    note("clock to " + then.toString("yyyy-MM-dd HH:mm:ss"));
    Clock::setVirtualTime(then);
    app.runFor(2);
    app.settle();
}

void Monkey::restart()
{
    note("restart");
    app.restart();
    // The stack from before the restart must not be compared with the new one, nor its count
    // carried over.
    _stackBefore = windowStack();
    _actionsInWindow = 0;
}

void Monkey::toggleServer()
{
    // Mostly online: the server is lost for a while now and then.
    if (!_serverDown && below(3) != 0) {
        // An outage begins on one call in three but ends on the very next. With 30 calls in 1000
        // actions, that makes about one loss per 100 actions and an outage of some 33.
        tapSomething();
        return;
    }
    _serverDown = !_serverDown;
    note(_serverDown ? "server unreachable" : "server reachable");
    // There is no network yet if the app has not started since this Monkey was made; the hook then
    // applies the flag later.
    if (_network)
        _network->isOnline = !_serverDown;
    app.settle();
}

void Monkey::proveTheWindowCanBeLeft()
{
    const QString stuck = windowStack();
    // Up to three tries, as the first back may only close something inside the window.
    for (int attempt = 0; attempt < 3 && windowStack() == stuck; ++attempt)
        app.back();
    // A window that ignores the back key may still be left by one of its own controls, once a tap has been tried
    // on each; a control that opens something over the window counts too.
    for (int tried = 0; windowStack() == stuck && tried < 40; ++tried) {
        // Read afresh each time, because the tap before may have changed the controls while the
        // stack stayed the same. The index still moves on, so the loop ends when the list runs out
        // or after 40 taps.
        const std::vector<Node> controls = tappableControls();
        if (tried >= int(controls.size()))
            break;
        app.tapAt(controls[tried].worldPosition());
        app.settle();
        app.runFor(1);
    }
    if (windowStack() == stuck)
        fail("the screen cannot be left: neither the back key nor any control changes it");
}

void Monkey::checkAfterAction()
{
    // Taken before a quit is handled, so a fault logged while closing is reported and not lost in
    // a restart.
    const QStringList problems = app.log.takeProblems();
    if (!problems.isEmpty())
        fail("logged a fault:\n" + problems.join('\n'));
    if (Scene::current().quitRequested()) {
        // The learner closed the app, and opens it again.
        restart();
        return;
    }

    if (const Ref<Window> window = WinManager::instance().getCurrentWindow()) {
        const QString name = window->node().name();
        // The count rises after each action in the window, but the name is listed only at its
        // first sight.
        if (++_seen[name] == 1 && !window->isTranspirent)
            _fullWindows << name;
    }
    // As a learner notes the code that the old device shows, to type it on the new one.
    if (const Node code = app.find("codeLabel"); code && !Label(code).plainText().isEmpty())
        _transferCode = Label(code).plainText();
    const QString stack = windowStack();
    if (stack != _stackBefore) {
        _stackBefore = stack;
        // Any change of the stack starts the count again, so only an unbroken stay uses up the
        // patience.
        _actionsInWindow = 0;
    } else if (++_actionsInWindow >= patienceInOneWindow) {
        note("trying to leave " + stack);
        proveTheWindowCanBeLeft();
        // The trial has changed the windows itself, so the next comparison starts from where it
        // ended.
        _stackBefore = windowStack();
        _actionsInWindow = 0;
    }
}

void Monkey::fail(const QString& what) const
{
    throw Failure(
        QString(
            "Monkey seed %1, action %2 of this run, windows %3: %4\nThe last actions:\n  %5\nRepeat "
            "with TARVELO_MONKEY_SEED=%1 TARVELO_MONKEY_ACTIONS=%6\nFull windows seen so far: %7\nThe log ends:\n%8")
            .arg(_seed)
            .arg(_done + 1)
            .arg(windowStack(), what, _trail.join("\n  "))
            .arg(_done + 1)
            .arg(fullWindowsSeen().join(", "))
            .arg(app.log.lines().mid(std::max<qsizetype>(0, app.log.lines().size() - 15)).join('\n'))
            .toStdString());
}

std::vector<Node> Monkey::tappableControls() const
{
    std::vector<Node> controls;
    for (const Node& node : app.simulator().shownNodes()) {
        if (node.get("interactable").toBool() && app.canTap(node))
            controls.push_back(node);
    }
    return controls;
}

Vec2 Monkey::randomPoint()
{
    const Vec2 size = Screen::size();
    // Centres of whole units: a width of 640 gives 0.5 to 639.5, never the very edge.
    return {below(int(size.x)) + 0.5, below(int(size.y)) + 0.5};
}

void Monkey::note(const QString& action)
{
    // One action may add several lines, such as one for each field of a form, so the 20 kept can
    // cover fewer than 20 actions.
    _trail << QString("%1: %2").arg(_done + 1).arg(action);
    if (_trail.size() > 20)
        _trail.removeFirst();
}

QString Monkey::windowStack() const
{
    // The joined names stand for the state of the screen, so a change inside a window, or a swap
    // for one of the same name, does not count as leaving it.
    QStringList names;
    for (const Node& window : Screen::canvas().children()) {
        if (window.isActiveInScene())
            names << window.name();
    }
    return names.join(" > ");
}
