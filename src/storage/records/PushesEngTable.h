#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

/// One kind of reminder and when it is sent.
struct PushesEngTable {
    /// The kind, which is also the key of its text.
    QString push_id;
    /// Minutes added to the time of the first reminder.
    int start_interval = 0;
    /// How many reminders of this kind are set.
    int repeats = 0;
    int to_repeat_minutes = 0;
    /// The minute of the day of the first reminder; 0 counts from the moment of scheduling.
    int time_minutes = 0;
    QString condition_yes;
    QString condition_no;

    bool operator==(const PushesEngTable&) const = default;
    static const orm::Table<PushesEngTable>& table();
};
