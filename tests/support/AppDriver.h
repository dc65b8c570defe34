#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Simulator.h"
#include "support/LogWatcher.h"
#include "support/fakes/FakeDevice.h"

#include <QTemporaryDir>

/// Plays the whole app as a learner would: real templates, databases and server on a fresh data folder, with only the
/// clock and the device faked. Whatever cannot be done (a hidden, covered or missing control) throws.
///
/// A control is named by a path of `objectName`s, "lesson7/repeateIcon", in which any levels may be left out. A
/// template's root is named after its file. The topmost window is searched first.
class AppDriver {
public:
    static constexpr double frame = 1.0 / 30;
    static constexpr QSize phone{450, 800};
    static constexpr QSize longPhone{400, 867};
    static constexpr QSize tablet{600, 800};

    /// The clock starts at noon on Wednesday, 10 March 2027. The device speaks Russian.
    AppDriver();
    ~AppDriver();

    // What the next start finds.

    LaunchOptions options;
    QSize screen = phone;
    /// JSON objects laid over the build settings, in order.
    QByteArrayList settings;
    /// Runs in each new scene, after the fakes are in and before the app is.
    std::function<void()> beforeStart;

    /// Changes the stored progress while the app is not running: `action` can use `sw()` and the other workers.
    void seed(const std::function<void()>& action);
    /// Someone past the first-run choices and the tutorials.
    void seedReturningLearner();
    /// Starts as a learner who has a player name and an avatar, past any notice on the map, and opens the duel hub.
    void startInDuelHub();
    /// Moves to another, empty data folder, as on a second device. Yields the old folder, which stays on disk.
    QString switchDevice();

    // Life cycle.

    /// Composes the scene without running a frame.
    void launch();
    /// Launches and waits until the splash has gone.
    void start();
    void quit();
    void restart();
    void restartAt(DateTime localTime);
    void setFocused(bool focused) { Scene::current().setFocused(focused); }
    bool isRunning() const { return _scene.has_value(); }

    // Time. Before each frame the clock waits for requests and worker threads that are under way.

    /// Real milliseconds to wait for them. Lower it to let the clock run on past a server that hangs.
    int patience = 20'000;
    /// Runs before each frame, once the work under way has finished: the moments at which the app is at rest.
    std::function<void()> beforeEachFrame;
    void step();
    void runFor(double seconds);
    /// Throws when it has not come true within that many seconds on the app's clock.
    void runUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    void waitFor(const QString& path, double limitSeconds = 30);
    /// Runs until no window is sliding in or out.
    void settle();

    // Acting. Each action is followed by `settle`.

    /// Scrolls to the control if need be, and taps its centre.
    void tap(const QString& path);
    void tap(const Node& control);
    /// Taps the label that shows exactly this text.
    void tapText(const QString& text);
    /// Taps whatever is there, without settling.
    void tapAt(Vec2 position);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Taps the field and replaces its text.
    void type(const QString& path, const QString& text);
    void pressEnter();
    void back();

    // Looking.

    /// The first shown node with that path, in view or scrolled away; empty when there is none.
    Node find(const QString& path) const;
    std::vector<Node> findAll(const QString& path) const;
    bool sees(const QString& path) const { return bool(find(path)); }
    /// Whether any shown label contains the text.
    bool seesText(const QString& text) const;
    /// Whether a tap on its centre would reach it.
    bool canTap(const Node& control) const;
    /// Of a label or an input field, without tags.
    QString text(const QString& path) const;
    /// The name of the current window's template: "TextPopUp".
    QString currentWindow() const;
    /// The parameters of every analytics event of that name so far.
    std::vector<QVariantMap> events(const QString& name) const;
    /// Every analytics event of that name so far, each as "key=type:value" joined by ", " in the order sent, without
    /// the values the service adds to all events: "lesson_number=int:2, end_status=QString:complited".
    QStringList sentEvents(const QString& name) const;

    Simulator& simulator() { return *_simulator; }

    LogWatcher log;
    FakeDevice device;

private:
    Node require(const QString& path) const;
    QString describeScreen() const;
    void waitForRealWork();

    QTemporaryDir _folders;
    int _deviceCount = 0;
    std::optional<Simulator> _simulator;
    std::optional<Scene> _scene;
};
