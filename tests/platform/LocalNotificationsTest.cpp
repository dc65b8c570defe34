/*
 * Follows reminders along both of their routes: over D-Bus to a notification service while the
 * scene runs, and to systemd user timers once it has ended. A service on a private bus records the
 * calls it gets, and small scripts on the path record the arguments of the systemd programs. The
 * fixture points the environment at these and restores it afterwards. Scene time is moved with
 * runFor, but answers from other processes take real time, so they are polled for with eventually.
 */
#include "platform/notifications/LocalNotifications.h"

#include "support/SceneTest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <mutex>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A notification service on a session bus of its own.
class PrivateNotificationService : public QDBusVirtualObject {
public:
    explicit PrivateNotificationService(const QString& address)
    {
        _daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + address});
        // The daemon prints its address once it is listening, so waiting for output keeps the
        // connection below from coming too early. The nofork option keeps it a direct child that
        // terminate can reach.
        EXPECT_TRUE(_daemon.waitForReadyRead());
        QDBusConnection bus = QDBusConnection::connectToBus(address, "service");
        // The object is registered before the service name, so whoever finds the name also finds
        // the object.
        EXPECT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", this));
        EXPECT_TRUE(bus.registerService("org.freedesktop.Notifications"));
    }

    ~PrivateNotificationService() override
    {
        QDBusConnection::disconnectFromBus("service");
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    QStringList calls() const
    {
        // Shares its lock with handleMessage, so the copy is never taken from a list that is being
        // changed.
        const std::lock_guard lock(_mutex);
        return _calls;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const std::lock_guard lock(_mutex);
        QStringList call{message.member(), message.signature()};
        // For Notify the first five arguments are the app name, replaced id, icon, title and body;
        // the lists and hints after them have no plain text form. A shorter call simply yields
        // fewer.
        for (const QVariant& argument : message.arguments().mid(0, 5))
            call << argument.toString();
        _calls << call.join('|');
        // Every call is answered with id 42, which the later CloseNotification has to carry.
        return connection.send(message.createReply(uint(42)));
    }

private:
    QProcess _daemon;
    mutable std::mutex _mutex;
    QStringList _calls;
};

// Polls for up to 20 seconds of real time, handling Qt events before each check so that replies
// can arrive. Returns false when the time runs out.
bool eventually(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(20'000); !deadline.hasExpired(); QThread::msleep(2)) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
    }
    return false;
}

/// The real notifications, cut off from the session bus and the timers of whoever runs the tests.
class DesktopNotifications : public SceneTest {
protected:
    DesktopNotifications()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());
        qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
        // The test folder comes first, so a recorder there hides the real program of that name;
        // the old path stays for dbus-daemon and the like.
        qputenv("PATH", (folder.path() + ':' + _environment.value("PATH")).toUtf8());
    }

    ~DesktopNotifications() override
    {
        // The scene ends while the environment still points at the test folder, so reminders left
        // over cannot reach the user's own session.
        scene.reset();
        // A variable that was not set before is removed, since an empty value is not the same as
        // none.
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"})
            _environment.contains(name) ? qputenv(name, _environment.value(name).toUtf8()) : qunsetenv(name);
    }

    static void schedule(int seconds, const QString& message)
    {
        LocalNotifications::instance().schedule({seconds * TimeSpan::ticksPerSecond}, "Title", message);
    }

    /// Puts a program on the path that only writes down its arguments.
    void installRecorder(const QString& program) const
    {
        QFile script(folder.filePath(program));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Appends each argument and a bar to a file named after the script: the arguments "stop x"
        // given separately become "stop|x|".
        script.write("#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.calls\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }

    std::string callsOf(const QString& program) const
    {
        QFile calls(folder.filePath(program + ".calls"));
        EXPECT_TRUE(eventually([&] { return calls.size() > 0; }));
        return calls.open(QIODevice::ReadOnly) ? calls.readAll().toStdString() : "";
    }

    const QString busAddress = "unix:path=" + folder.filePath("bus");

private:
    // Copied during member initialisation, before the constructor's body changes the variables.
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(DesktopNotifications, ADueReminderReachesTheServiceAndIsWithdrawnOnReturn)
{
    const PrivateNotificationService service(busAddress);
    schedule(200, "later");
    schedule(100, "<b>Ann</b>, пора!");
    runFor(101);
    ASSERT_TRUE(eventually([&] { return !service.calls().isEmpty(); }));

    // The id to withdraw is known only once the service's reply has come in, so cancelling is
    // repeated until the close call appears.
    EXPECT_TRUE(eventually([&] {
        LocalNotifications::instance().cancelAll();
        return service.calls().size() > 1;
    }));
    // Passes the due time of the second reminder, which cancelAll must have dropped as well.
    runFor(200);
    EXPECT_THAT(service.calls(), ElementsAre("Notify|susssasa{sv}i|Tarvelo|0||Title|&lt;b&gt;Ann&lt;/b&gt;, пора!",
                                             "CloseNotification|u|42"));
}

TEST_F(DesktopNotifications, WithoutAServiceNothingFails)
{
    LocalNotifications::instance().initialize({"channel"});
    schedule(1, "unseen");
    // Still pending when the fixture ends the scene, so handing over leftovers is tried without
    // systemd too.
    schedule(60, "left over");
    runFor(2);
    EXPECT_TRUE(log.contains("Not shown"));
}

TEST_F(DesktopNotifications, RemindersLeftAtQuitGoToUserTimersWhichTheNextStartStops)
{
    QDir(folder.path()).mkdir("systemd");
    installRecorder("systemd-run");
    installRecorder("systemctl");
    const QString due = Clock::utcNow().addHours(1).toString("yyyy-MM-dd HH:mm:ss");
    schedule(3600, "$HOME; rm");
    restartScene();

    const std::string timer = callsOf("systemd-run");
    // The time is given in UTC and marked as such, because systemd would otherwise read it as
    // local time.
    EXPECT_THAT(timer, HasSubstr("|--on-calendar=" + due.toStdString() + " UTC|"));
    // The dollar sign is doubled because systemd expands variables in a unit's command, and the
    // message stays one argument.
    EXPECT_THAT(timer, HasSubstr("|Title|$$HOME; rm|"));

    LocalNotifications::instance().initialize({"channel"});
    // Takes the 17 fixed characters and the nine after them. The next start stops timers by that
    // prefix and a wildcard, whatever follows it in their names.
    const std::string unitPrefix = timer.substr(timer.find("tarvelo-reminder-"), 26);
    EXPECT_THAT(callsOf("systemctl"), HasSubstr("|stop|" + unitPrefix + "*.timer|"));
}
