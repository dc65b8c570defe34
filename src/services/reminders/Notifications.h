#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Shared.h"

#include <vector>

/// One reminder.
struct PushDataNew {
    /// The kind of reminder; may be empty.
    QString Id;
    QString Title;
    QString Message;
    /// Local time at which it is due.
    ::DateTime DateTime;
    /// From the moment it was listed until it is due.
    TimeSpan Interval;
};

/// Hands reminders to the device, and lists them in two files from which support can tell what a learner was sent.
class Notifications : public Shared<Notifications> {
public:
    Routine Init();
    /// The desktop needs no leave to notify, so this asks nothing.
    static Routine RequestAuthorization();

    /// Schedules the reminder, unless reminders are switched off or its time has passed.
    void SendPush(PushDataNew pushData);
    /// On a test device, schedules five reminders over the next minutes.
    void SendTestPush();
    /// Lists a reminder as one that was considered and not scheduled.
    void AddNotActivePushToList(PushDataNew pushData);
    /// Cancels every reminder and empties the lists and their files.
    void clearLocalNotifications();

    /// A failure is logged.
    void WritePushesToFile() const;
    static void ClearPushLog();
    static QString ActivePushLogPath();
    static QString NotActivePushLogPath();
    static QString GetPushString(const PushDataNew& pushData);

private:
    std::vector<PushDataNew> activePushDatas;
    std::vector<PushDataNew> notActivePushDatas;
};
