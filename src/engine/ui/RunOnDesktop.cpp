/*
 * Connects the scene to a real window, a timer and the process's signals, then runs Qt's event
 * loop until something asks it to exit. The frame loop passes measured time to the scene on each
 * timer tick and slows down after a run of quiet frames; input, a drawn frame or the main thread's
 * waker speeds it up again. Construction order matters throughout: the application and window must
 * outlive the scene, and the loop must go before both.
 */
#include "engine/ui/RunOnDesktop.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PhoneWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/eventfd.h>

namespace {

using namespace std::chrono_literals;

/// Steps the scene sixty times a second while something is going on, and only now and then otherwise.
class FrameLoop : public QObject {
public:
    FrameLoop(Scene& scene, PhoneWindow& display) : _scene(scene)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, &FrameLoop::step);
        connect(&display, &PhoneWindow::inputArrived, this, &FrameLoop::wake);
        connect(&display, &PhoneWindow::frameSwapped, this, &FrameLoop::wake);
        // The queued call makes wake() run on this object's own thread, wherever the waker is
        // called from, because a QTimer must be started on its own thread.
        MainThread::setWaker([this] { QMetaObject::invokeMethod(this, &FrameLoop::wake, Qt::QueuedConnection); });
        _sinceStep.start();
        wake();
    }

    // The waker captures `this`, so it must not outlast the loop.
    ~FrameLoop() override { MainThread::setWaker({}); }

private:
    static constexpr auto busyInterval = 16ms;
    static constexpr auto idleInterval = 200ms;
    // At 16 ms a frame, 40 quiet frames are about 0.64 seconds.
    static constexpr int quietFramesBeforeIdle = 40;

    void wake()
    {
        // The count starts afresh even when the timer is already fast, which puts off the next
        // slowdown.
        _quietFrames = 0;
        if (_timer.intervalAsDuration() == busyInterval)
            return;
        // Less than one idle interval is dropped, so that an animation begun just now does not start with a leap.
        _sinceStep.restart();
        _timer.start(busyInterval);
    }

    void step()
    {
        // The scene gets the time that really passed, so a late tick makes a longer step instead
        // of slowing the app down.
        _scene.step(takeElapsed());
        if (_scene.quitRequested())
            QCoreApplication::exit();
        else if (_scene.hasWorkWithin(std::chrono::duration<double>(idleInterval).count()))
            wake();
        else if (++_quietFrames == quietFramesBeforeIdle)
            _timer.start(idleInterval);
    }

    double takeElapsed()
    {
        const double seconds = double(_sinceStep.nsecsElapsed()) / 1e9;
        _sinceStep.restart();
        return seconds;
    }

    Scene& _scene;
    QTimer _timer;
    QElapsedTimer _sinceStep;
    int _quietFrames = 0;
};

/// A descriptor that becomes readable on SIGTERM, SIGINT or SIGHUP.
int watchForTermination()
{
    // Static, so that the handler needs no capture; std::signal takes a plain function pointer.
    // The handler does no more than write to the descriptor, since little else is allowed inside a
    // signal handler.
    static const int descriptor = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { eventfd_write(descriptor, 1); });
    // Writing to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    return descriptor;
}

/// 9:16, as large as sits comfortably on this screen.
QSize phoneShape()
{
    const int available = QGuiApplication::primaryScreen()->availableSize().height();
    // Whole sixteenths keep the ratio exact. An available height of 1040 gives 936, then 58
    // sixteenths, so 522 by 928. The limits give 270 by 480 and 540 by 960.
    const int sixteenth = std::clamp(available * 9 / 10, 480, 960) / 16;
    return {9 * sixteenth, 16 * sixteenth};
}

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

} // namespace

void runOnDesktop(const LaunchOptions& options, const std::function<void()>& configure,
                  const std::function<void()>& compose)
{
    // Comes first, so that a signal during start-up stays recorded in the descriptor and is seen
    // once the event loop runs.
    const int termination = watchForTermination();
    // Declared first: the scene's components use their nodes up to the end.
    std::shared_ptr<QObject> application;
    std::optional<PhoneWindow> display;
    Scene scene(options);
    configure();
    // Tested before the application is made, because Qt aborts the process when it cannot open a
    // display, and that could not be caught.
    if (!hasDisplay())
        throw Error("no display: run it from a desktop, or set DISPLAY");

    application = PhoneWindow::createApplication();
    display.emplace(phoneShape());
    compose();
    display->show();

    FrameLoop loop(scene, *display);
    // The launch is timed to this line.
    QObject::connect(
        &*display, &QQuickWindow::frameSwapped, &loop, [] { Log::info("Desktop | first frame shown"); },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    const QSocketNotifier terminated(termination, QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, &loop, [] { QCoreApplication::exit(); });
    QObject::connect(&*display, &QWindow::visibilityChanged, &loop, [&scene](QWindow::Visibility visibility) {
        // A minimised window just loses focus. A hidden one, as after closing, also requests a
        // quit, which FrameLoop::step() turns into an exit.
        scene.setFocused(visibility != QWindow::Minimized && visibility != QWindow::Hidden);
        if (visibility == QWindow::Hidden)
            scene.requestQuit();
    });
    QCoreApplication::exec();
}
