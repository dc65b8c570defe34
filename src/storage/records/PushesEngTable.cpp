/*
 * Describes how a `PushesEngTable` record is laid out in its table, keyed by `push_id`, so there
 * is one row for each kind of reminder.
 */
#include "storage/records/PushesEngTable.h"

#include "storage/orm/Table.h"

const orm::Table<PushesEngTable>& PushesEngTable::table()
{
    // The key and the two conditions declare a maximum length, 128 and 256. The four numbers
    // between them are plain integer columns.
    static const orm::Table<PushesEngTable> table(
        "PushesEngTable", {
                              {"push_id", &PushesEngTable::push_id, orm::Key::Primary, orm::MaxLength{128}},
                              {"start_interval", &PushesEngTable::start_interval},
                              {"repeats", &PushesEngTable::repeats},
                              {"to_repeat_minutes", &PushesEngTable::to_repeat_minutes},
                              {"time_minutes", &PushesEngTable::time_minutes},
                              {"condition_yes", &PushesEngTable::condition_yes, orm::MaxLength{256}},
                              {"condition_no", &PushesEngTable::condition_no, orm::MaxLength{256}},
                          });
    return table;
}
