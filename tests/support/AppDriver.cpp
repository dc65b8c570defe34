/*
 * Runs the whole app inside a test and plays it as a user would, through presses, keys and
 * simulated frames. launch() builds the simulator, the scene and the settings before it composes
 * the app, and start() then waits for the splash screen to go. Waiting goes through step(), which
 * lets background work finish before it advances one frame, and most gestures end in settle(), so
 * the next call meets a screen at rest. Controls are found by paths of node names. What cannot be
 * found, tapped or waited for throws an error describing the screen.
 */
#include "support/AppDriver.h"

#include "app/startup/Composition.h"
#include "app/startup/SplashScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/MainThread.h"
#include "engine/ui/Screen.h"
#include "learning/tutorial/TutorialSteps.h"
#include "platform/BuildSettings.h"
#include "storage/DBController.h"
#include "storage/content/Localization.h"
#include "support/fakes/FakeAnalyticsBackEnds.h"
#include "ui/WinManager.h"

#include <QDeadlineTimer>

namespace {

// The last name must be the node's own, while the others need only appear above it in order. "A/C"
// therefore also matches a C inside a B inside an A.
bool hasPath(const Node& node, QStringList names)
{
    if (node.name() != names.takeLast())
        return false;
    for (Node above = node.parent(); above && !names.isEmpty(); above = above.parent()) {
        if (above.name() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

// A node counts as within itself. An empty node is within nothing.
bool isWithin(Node node, const Node& ancestor)
{
    while (node && node != ancestor)
        node = node.parent();
    return bool(node);
}

bool isLabel(const Node& node)
{
    return node.get("markup").isValid();
}

// Looks at the direct children of the canvas alone, and counts a window that is being pulled or is
// still appearing.
bool isAnyWindowMoving()
{
    return std::ranges::any_of(Screen::canvas().children(), [](const Node& node) {
        const Ref<Window> window = node.component<Window>();
        return window && window->isActiveInScene() &&
               (window->isPulled() || window->state() == Window::eWinState::WinStateAppear);
    });
}

} // namespace

AppDriver::AppDriver()
{
    // A fixed time and a fixed random seed make each run start from the same state.
    Clock::setVirtualTime({2027, 3, 10, 12, 0});
    Random::seed(1);
    options.systemLanguage = QLocale::Russian;
    switchDevice();
}

AppDriver::~AppDriver()
{
    quit();
}

// Prepares stored data without the app's windows: the scene holds just the database and the texts,
// and it is gone before the app starts on the same folder.
void AppDriver::seed(const std::function<void()>& action)
{
    quit();
    const Scene scene(options);
    Scene::add<DBController>()->Init();
    Scene::add<Localization>()->Init();
    action();
}

void AppDriver::startInDuelHub()
{
    seed([] {
        sw().setPlayerName("Лена");
        sw().setPlayerAvatar("avatar_cat");
    });
    start();
    // The message may or may not come up first, so it is closed only when present.
    if (currentWindow() == "TextPopUp")
        tap("okButton");
    tap("duelsButton");
}

void AppDriver::seedReturningLearner()
{
    seed([] {
        sw().setFirstStartTime();
        sw().setSessionNumber(2);
        sw().setMapFirstTimeShowed(true);
        // The language is replaced only if the stored one has no texts, so a choice made earlier
        // in the test survives.
        if (!Localization::IsLocalExists(sw().getNativeLanguage()))
            Localization::SetLang(ShortLang::en, false);
        // The number of a series' texts is stored as its step, which puts each tutorial at its
        // end.
        for (const auto& [series, texts] : tutorialSteps())
            tw().setStep(series, int(texts.size()));
    });
}

// Returns the folder of the device left behind. Its files stay, so a test can set the option back
// and continue there.
QString AppDriver::switchDevice()
{
    quit();
    const QString folder = _folders.filePath("device" + toText(++_deviceCount));
    QDir().mkpath(folder);
    return std::exchange(options.dataFolder, folder);
}

// The order matters: the settings are overridden while the scene exists but before the app is
// composed from them, and beforeStart has the last word.
void AppDriver::launch()
{
    quit();
    _simulator.emplace(screen);
    _scene.emplace(options);
    for (const QByteArray& json : std::as_const(settings))
        BuildSettings::instance().overrideWith(json);
    device.plugIn();
    if (beforeStart)
        beforeStart();
    composeScene();
}

void AppDriver::start()
{
    launch();
    runUntil([] { return !Scene::find<SplashScreen>(); }, 60);
    settle();
}

void AppDriver::quit()
{
    // Taken down in the reverse order of launch(), so the simulator outlives the scene.
    _scene.reset();
    _simulator.reset();
}

void AppDriver::restart()
{
    start();
}

void AppDriver::restartAt(DateTime localTime)
{
    quit();
    // The clock is moved between the two runs, so the old one does not see the jump.
    Clock::setVirtualTime(localTime);
    start();
}

void AppDriver::step()
{
    waitForRealWork();
    if (beforeEachFrame)
        beforeEachFrame();
    _simulator->step(frame);
}

void AppDriver::runFor(double seconds)
{
    // Rounding keeps a frame from being lost to division: 1 second in frames of 0.1 is ten steps,
    // even if the quotient falls just short of 10.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames)
        step();
}

// The condition is checked first, so one that already holds costs no frame. The limit counts
// simulated seconds, not real ones.
void AppDriver::runUntil(const std::function<bool()>& condition, double limitSeconds)
{
    for (double waited = 0; !condition(); waited += frame) {
        if (waited > limitSeconds)
            throw Error("Waited in vain" + describeScreen());
        step();
    }
}

void AppDriver::waitFor(const QString& path, double limitSeconds)
{
    try {
        runUntil([&] { return sees(path); }, limitSeconds);
    } catch (const Error& error) {
        throw Error(formatText("\"{0}\" did not appear. {1}", path, error));
    }
    settle();
}

void AppDriver::settle()
{
    // One frame runs first, because a window opened by the last gesture may not be moving yet.
    step();
    runUntil([] { return !isAnyWindowMoving(); });
}

void AppDriver::tap(const QString& path)
{
    tap(require(path));
}

void AppDriver::tap(const Node& control)
{
    // Scrolls only when needed, then checks again, so a control covered by something else fails
    // here and the error names what would get the tap.
    if (!canTap(control))
        _simulator->scrollIntoView(control);
    if (!canTap(control)) {
        throw Error(formatText("\"{0}\" cannot be tapped; \"{1}\" would get it{2}", control.name(),
                               _simulator->receiverAt(control.worldPosition()).name(), describeScreen()));
    }
    tapAt(control.worldPosition());
    settle();
}

void AppDriver::tapText(const QString& text)
{
    Node found;
    for (const Node& node : _simulator->shownNodes()) {
        // The text must match in full. The first match is kept unless it cannot be tapped and a
        // later one can.
        if (isLabel(node) && Label(node).plainText() == text && (!found || (!canTap(found) && canTap(node))))
            found = node;
    }
    if (!found)
        throw Error(formatText("No label shows \"{0}\"{1}", text, describeScreen()));
    tap(found);
}

void AppDriver::tapAt(Vec2 position)
{
    _simulator->press(position);
    _simulator->release(position);
}

void AppDriver::drag(Vec2 from, Vec2 to, double seconds)
{
    _simulator->press(from);
    // The extra frame in the bound lets the last move reach the end. With 0.25 seconds and frames
    // of 0.1, moves come at 0.1, 0.2 and 0.3, and the release is at the target itself.
    for (double elapsed = frame; elapsed < seconds + frame; elapsed += frame) {
        step();
        _simulator->moveTo(lerp(from, to, elapsed / seconds));
    }
    _simulator->release(to);
    settle();
}

void AppDriver::type(const QString& path, const QString& text)
{
    tap(path);
    // Everything is selected first, so the new text replaces the old. An empty text types nothing,
    // hence the key that deletes the selection.
    _simulator->pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        _simulator->pressKey(Qt::Key_Backspace);
    else
        _simulator->type(text);
    settle();
}

void AppDriver::pressEnter()
{
    _simulator->pressKey(Qt::Key_Return);
    settle();
}

void AppDriver::back()
{
    _simulator->pressKey(Qt::Key_Escape);
    settle();
}

Node AppDriver::find(const QString& path) const
{
    const std::vector<Node> found = findAll(path);
    return found.empty() ? Node() : found.front();
}

std::vector<Node> AppDriver::findAll(const QString& path) const
{
    const QStringList names = path.split('/');
    // The simulator narrows the search by the last name, and the rest of the path is then checked
    // on those nodes.
    std::vector<Node> nodes = _simulator->shownNodes(names.last());
    std::erase_if(nodes, [&](const Node& node) { return !hasPath(node, names); });
    return nodes;
}

// A part of a label is enough here, unlike in tapText().
bool AppDriver::seesText(const QString& text) const
{
    return std::ranges::any_of(_simulator->shownNodes(), [&](const Node& node) {
        return isLabel(node) && Label(node).plainText().contains(text);
    });
}

bool AppDriver::canTap(const Node& control) const
{
    // Asks who would really receive a tap at the control's position. The control, or something
    // inside it, must be on top.
    const Node receiver = _simulator->receiverAt(control.worldPosition());
    // A caption is tapped through the button around it.
    const bool throughButton = isWithin(control, receiver) && receiver.get("interactable").toBool();
    return _simulator->isInView(control) && receiver && (isWithin(receiver, control) || throughButton);
}

QString AppDriver::text(const QString& path) const
{
    return Label(require(path)).plainText();
}

QString AppDriver::currentWindow() const
{
    const Ref<Window> window = WinManager::instance().getCurrentWindow();
    return window ? window->node().name() : QString();
}

std::vector<QVariantMap> AppDriver::events(const QString& name) const
{
    std::vector<QVariantMap> found;
    for (const AnalyticsRecord& record : device.analytics->events(name)) {
        QVariantMap& params = found.emplace_back();
        for (const auto& [key, value] : record.params)
            params[key] = value;
    }
    return found;
}

// Writes each parameter with its type, such as "count=int:1", so a number sent as text shows up as
// a difference. The two left out vary with the build and the run.
QStringList AppDriver::sentEvents(const QString& name) const
{
    QStringList found;
    for (const AnalyticsRecord& record : device.analytics->events(name)) {
        QStringList params;
        for (const auto& [key, value] : record.params) {
            if (key != "appVersion" && key != "realtimeSinceStartup")
                params << key + '=' + value.typeName() + ':' + value.toString();
        }
        found << params.join(", ");
    }
    return found;
}

Node AppDriver::require(const QString& path) const
{
    const Node node = find(path);
    if (!node)
        throw Error(formatText("\"{0}\" is not shown{1}", path, describeScreen()));
    return node;
}

QString AppDriver::describeScreen() const
{
    QStringList windows;
    for (const Node& window : Screen::canvas().children())
        windows << window.name();
    // Takes the last eight log lines, or all of them if there are fewer.
    return "\nWindows: " + windows.join(" > ") + "\nThe log ends:\n" +
           log.lines().mid(std::max<qsizetype>(0, log.lines().size() - 8)).join('\n');
}

// Background work runs in real time while frames are simulated, so a frame waits for it. After the
// patience runs out the frame goes ahead anyway, which keeps a stuck job from hanging the test.
void AppDriver::waitForRealWork()
{
    for (const QDeadlineTimer deadline(patience); BackgroundWork::isUnderWay() && !deadline.hasExpired();)
        _simulator->processEvents(1);
}
