/*
 * Decides for each reminder whether it is dropped, only listed, or listed and scheduled on the
 * device. `SendPush` makes that choice and fills one of two lists in memory. The files change only
 * when `WritePushesToFile` writes both lists out or `ClearPushLog` empties the files, which leaves
 * the lists alone.
 */
#include "services/reminders/Notifications.h"

#include "app/base/TestDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "platform/notifications/LocalNotifications.h"
#include "storage/DBBehaviour.h"

#include <QSaveFile>

namespace {

constexpr auto testTitle = "Kalvero";
constexpr int testPushCount = 5;
constexpr int firstTestPushSeconds = 10;

/// [-][d.]hh:mm:ss[.fffffff]
QString spanText(TimeSpan span)
{
    constexpr int fractionDigits = 7;
    // The sign is written separately, so the parts below are taken from the absolute length.
    const TimeSpan length{std::abs(span.ticks)};
    QString text = span.ticks < 0 ? "-" : "";
    if (length.days() > 0)
        text += toText(length.days()) + '.';
    // Reads the length as a point in time and prints its time of day, which leaves out whole days:
    // 26 hours give "1." above and "02:00:00" here.
    text += DateTime::fromTicks(length.ticks).toString("HH:mm:ss");
    // Padded on the left, because the digits are a fraction: 5000 ticks give ".0005000". Whole
    // seconds get no fraction.
    if (const auto fraction = length.ticks % TimeSpan::ticksPerSecond)
        text += '.' + toText(fraction).rightJustified(fractionDigits, '0');
    return text;
}

void writeList(const QString& path, std::vector<PushDataNew> reminders)
{
    // Sorts a copy, so the member lists keep the order of sending. Reminders due at the same time
    // stay in that order too.
    std::ranges::stable_sort(reminders, {}, &PushDataNew::DateTime);
    QString text;
    for (const PushDataNew& reminder : reminders)
        text += Notifications::GetPushString(reminder);
    // Replaces the old file only on `commit`, so a failed write leaves the former list in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush() || !file.commit())
        Log::error("Notifications | Cannot write {0} | {1}", path, file.errorString());
}

} // namespace

Routine Notifications::Init()
{
    Log::info("Notifications | Init | isNotifApruved: {0} | getNotifyOn: {1}", sw().isNotifApruved(),
              sw().getNotifyOn());
    // Either setting is enough to set up the channel; `SendPush` asks for both.
    if (sw().isNotifApruved() || sw().getNotifyOn()) {
        LocalNotifications::instance().initialize({"channel_id", "Default Channel", "Generic notifications"});
        ClearPushLog();
    }
    co_return;
}

Routine Notifications::RequestAuthorization()
{
    co_await nextFrame();
}

void Notifications::SendPush(PushDataNew pushData)
{
    const DateTime now = Clock::now();
    // A reminder due right now is dropped as well. This comes before the check of the settings, so
    // a past reminder gets into neither list.
    if (pushData.DateTime <= now)
        return;
    if (!sw().getNotifyOn() || !sw().isNotifApruved())
        return AddNotActivePushToList(std::move(pushData));

    // Measured between instants, so that 10:00 stays 10:00 when the clocks change in between.
    pushData.Interval = Clock::timeUntil(pushData.DateTime);
    activePushDatas.push_back(pushData);
    LocalNotifications::instance().schedule(pushData.Interval, pushData.Title, pushData.Message);
}

void Notifications::SendTestPush()
{
    if (!Quorvin::TestDeviceChecker::IsTestDeivce())
        return Log::info("SendTestPush | not test deivice");
    Log::info("SendTestPush | test deivice");
    const DateTime first = Clock::now().addSeconds(firstTestPushSeconds);
    // The first is due in 10 seconds, the second 2 minutes after it, the fifth 5 minutes after it.
    for (int number = 1; number <= testPushCount; ++number)
        SendPush({{}, testTitle, formatText("TEST PUSH {0}", number), number == 1 ? first : first.addMinutes(number)});
}

void Notifications::AddNotActivePushToList(PushDataNew pushData)
{
    pushData.Interval = Clock::timeUntil(pushData.DateTime);
    notActivePushDatas.push_back(std::move(pushData));
}

void Notifications::clearLocalNotifications()
{
    Log::info("clearLocalNotifications 1");
    LocalNotifications::instance().cancelAll();
    // Without this the next `WritePushesToFile` would list the cancelled reminders again.
    activePushDatas.clear();
    notActivePushDatas.clear();
    ClearPushLog();
    Log::info("clearLocalNotifications 2");
}

void Notifications::WritePushesToFile() const
{
    writeList(ActivePushLogPath(), activePushDatas);
    writeList(NotActivePushLogPath(), notActivePushDatas);
}

void Notifications::ClearPushLog()
{
    writeList(ActivePushLogPath(), {});
    writeList(NotActivePushLogPath(), {});
}

QString Notifications::ActivePushLogPath()
{
    return Application::dataFolder() + "/active_pushes.txt";
}

QString Notifications::NotActivePushLogPath()
{
    return Application::dataFolder() + "/not_active_pushes.txt";
}

QString Notifications::GetPushString(const PushDataNew& pushData)
{
    return formatText("{0} | {1} | {2} | {3} | {4}\n", pushData.DateTime.toString("yy/MM/dd HH:mm:ss"), pushData.Title,
                      pushData.Id, pushData.Message, spanText(pushData.Interval));
}
