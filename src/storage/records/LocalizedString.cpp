/*
 * Ties the members of `LocalizedString` to named columns of one table, with `str_key` as the
 * primary key, so each text has a single row holding its four translations.
 */
#include "storage/records/LocalizedString.h"

#include "storage/orm/Table.h"

const orm::Table<LocalizedString>& LocalizedString::table()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const orm::Table<LocalizedString> table("LocalaizedStringTable",
                                                   {
                                                       {"str_key", &LocalizedString::str_key, orm::Key::Primary},
                                                       {"loc_en", &LocalizedString::loc_en},
                                                       {"loc_es", &LocalizedString::loc_es},
                                                       {"loc_ru", &LocalizedString::loc_ru},
                                                       {"loc_pt", &LocalizedString::loc_pt},
                                                   });
    return table;
}
