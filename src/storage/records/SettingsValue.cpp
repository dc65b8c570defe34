/*
 * Lays out the settings table, in which each setting is one row found by its key.
 */
#include "storage/records/SettingsValue.h"

#include "storage/orm/Table.h"

const orm::Table<SettingsValue>& SettingsValue::table()
{
    // There is a column for each type of value, and a row carries all of them; nothing in the row
    // says which one applies, so the reader must know the setting's type.
    static const orm::Table<SettingsValue> table("SettingsValues", {
                                                                       {"key", &SettingsValue::key, orm::Key::Primary},
                                                                       {"strValue", &SettingsValue::strValue},
                                                                       {"intValue", &SettingsValue::intValue},
                                                                       {"dtValue", &SettingsValue::dtValue},
                                                                       {"floatValue", &SettingsValue::floatValue},
                                                                   });
    return table;
}
