/*
 * Reads the reminder table into records and checks it on two levels. Each row is checked alone for
 * its ranges and for the hours at which it would fire. The table as a whole must then name no
 * reminder twice and leave out none of the required kinds, though it may hold others. All times
 * and intervals are in minutes.
 */
#include "content/builder/Reminders.h"

#include "content/tables/Table.h"

namespace content {

namespace {

constexpr int MinutesPerDay = 24 * 60;
constexpr int MaxDelay = 30 * MinutesPerDay;
constexpr int MaxRepeats = 10;
constexpr int QuietHoursEnd = 9 * 60;
constexpr int QuietHoursStart = 21 * 60;

const QStringList Columns{"push_id", "time_minutes", "start_interval", "repeats", "to_repeat_minutes"};

/// The kinds that the scheduler has a rule for.
const QStringList RequiredKinds{"str_repeate_push_is_active",
                                "str_few_repeate_push_is_active",
                                "str_push_repeate_not_compleated",
                                "str_push_uncomplited_level",
                                "str_push_mini_test_avalible",
                                "str_word_push",
                                "str_new_day_begins",
                                "str_you_missed_lessons_get_star_push",
                                "str_push_dialog_not_started",
                                "str_push_dialog_not_compleated",
                                "str_push_pvp_try_count_increased",
                                "str_bot_anwered",
                                "str_bot_attacked"};

// Walks through every repetition, as a later one can drift into the night. With a time of 1200
// (20:00), no start interval and two repeats 60 apart, the second falls on 1260 (21:00) and the
// result is true. With no repeats nothing fires, so the result is false.
bool firesInQuietHours(const PushesEngTable& reminder)
{
    // Without a time of day the row is timed by what the learner did.
    if (reminder.time_minutes == 0)
        return false;
    for (int k = 0; k < reminder.repeats; ++k) {
        // The remainder drops whole days: 1200 + 780 is 1980, which is 540, or 9:00 on the next
        // day, the first minute allowed.
        const int minute =
            (reminder.time_minutes + reminder.start_interval + k * reminder.to_repeat_minutes) % MinutesPerDay;
        if (minute < QuietHoursEnd || minute >= QuietHoursStart)
            return true;
    }
    return false;
}

PushesEngTable readReminder(const Row& row)
{
    PushesEngTable reminder;
    reminder.push_id = row.cell("push_id");
    reminder.time_minutes = row.number("time_minutes", 0, MinutesPerDay - 1);
    reminder.start_interval = row.number("start_interval", 0, MaxDelay);
    reminder.repeats = row.number("repeats", 0, MaxRepeats);
    // Relies on repeats being read already. Two or more repeats need a gap of at least a minute,
    // or they would all fall on the same one.
    reminder.to_repeat_minutes = row.number("to_repeat_minutes", reminder.repeats > 1 ? 1 : 0, MaxDelay);
    if (firesInQuietHours(reminder))
        row.refuse("a reminder must not come between 21:00 and 9:00");
    return reminder;
}

} // namespace

std::vector<PushesEngTable> readReminders(const QString& path, const Strings& strings, Problems& problems)
{
    std::vector<PushesEngTable> reminders;
    UniqueValues kinds;
    for (const Row& row : readTable(path, Columns, problems)) {
        reminders.push_back(readReminder(row));
        kinds.add(reminders.back().push_id, row, "the reminder");
        // The reminder's id is itself the key of its text.
        strings.require(reminders.back().push_id, row);
    }
    for (const QString& kind : RequiredKinds) {
        if (!kinds.contains(kind))
            problems.add({path}, "the reminder " + kind + " has no row");
    }
    return reminders;
}

} // namespace content
