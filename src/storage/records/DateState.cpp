/*
 * Maps one day's statistics to a row of `DateStates`. The day number is the primary key, so a
 * second insert for the same day is a conflict, not another row.
 */
#include "storage/records/DateState.h"

#include "storage/orm/Table.h"

const orm::Table<DateState>& DateState::table()
{
    static const orm::Table<DateState> table("DateStates", {
                                                               {"dayNumber", &DateState::dayNumber, orm::Key::Primary},
                                                               {"spentSeconds", &DateState::spentSeconds},
                                                               {"wordsLearned", &DateState::wordsLearned},
                                                           });
    return table;
}
