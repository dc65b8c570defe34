/*
 * Gathers the rows and the learner's facts once, has the rules turn each row into reminders, and
 * hands these to `Notifications` one by one.
 */
#include "services/reminders/NotificationScheduler.h"

#include "duels/bot/Bot.h"
#include "engine/core/Log.h"
#include "services/reminders/ProgressFacts.h"
#include "services/reminders/ReminderRules.h"
#include "storage/content/PushConfig.h"

void NotificationScheduler::scheduleAllnotif()
{
    Notifications& notifications = Notifications::instance();
    try {
        notifications.SendTestPush();
        Bot::schedulePushes();
        const std::vector<PushesEngTable> rows = PushConfig::instance().getAllPushesParam();
        const ProgressFacts facts = ProgressFacts::gather();
        for (const PushesEngTable& row : rows) {
            for (const PushDataNew& reminder : remindersFor(row, facts))
                notifications.SendPush(reminder);
        }
    } catch (const std::exception& error) {
        Log::info("NOTIFY -1 | {0}", error);
    }
    // Stands after the `catch`, so that reminders listed before a failure still get into the
    // files.
    notifications.WritePushesToFile();
}
