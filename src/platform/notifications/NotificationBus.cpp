/*
 * Sends notices over a named D-Bus connection and remembers the ids that the service returns, so
 * that they can be withdrawn later. Showing is asynchronous: an id joins the list when its answer
 * arrives, and an error is logged instead.
 */
#include "platform/notifications/NotificationBus.h"

#include "engine/core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingReply>

namespace {

constexpr auto connectionName = "notifications";

/// Found here because, asked for a session bus where there is none, the library tries to launch one.
QString sessionBusAddress()
{
    // With no address set and a runtime folder of /run/user/1000, this gives
    // unix:path=/run/user/1000/bus.
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS",
                                "unix:path=" + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

QDBusMessage methodCall(const QString& method, const QVariantList& arguments)
{
    auto call =
        QDBusMessage::createMethodCall(DesktopNotice::service, DesktopNotice::path, DesktopNotice::service, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

NotificationBus::~NotificationBus()
{
    if (_connected)
        QDBusConnection::disconnectFromBus(connectionName);
}

void NotificationBus::show(const DesktopNotice& notice)
{
    constexpr uint replacesNone = 0;
    const QString icon;
    const QStringList actions;
    const QVariantMap hints{{"category", notice.category}};
    // The C++ type of each argument decides its D-Bus type, so the replaced id has to be unsigned
    // and the time-out a signed int.
    const QDBusMessage notify = methodCall("Notify", {DesktopNotice::appName, replacesNone, icon, notice.summary,
                                                      notice.body, actions, hints, DesktopNotice::defaultTimeout});
    if (!connection().isConnected())
        return Log::info("Notifications | Not shown: there is no session bus");

    // The watcher's parent is a member, so destroying the bus drops unanswered calls before their
    // handlers could touch it.
    auto* call = new QDBusPendingCallWatcher(connection().asyncCall(notify), &_calls);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [this, call] {
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError())
            Log::info("Notifications | Not shown: {0}", reply.error().message());
        else
            _shown.push_back(reply.value());
        call->deleteLater();
    });
}

void NotificationBus::withdrawAll()
{
    // The list is emptied as it is taken, so a repeated withdrawal does not close the same ids
    // again.
    for (const uint id : std::exchange(_shown, {}))
        connection().send(methodCall("CloseNotification", {id}));
}

QDBusConnection NotificationBus::connection()
{
    _connected = true;
    // Once the name is registered, Qt returns the existing connection instead of opening another.
    return QDBusConnection::connectToBus(sessionBusAddress(), connectionName);
}
