/*
 * Describes a single-column result rather than a keyed record; a query has to name its column
 * `value` to fit.
 */
#include "storage/records/DBIntValue.h"

#include "storage/orm/Table.h"

const orm::Table<DBIntValue>& DBIntValue::table()
{
    static const orm::Table<DBIntValue> table("DBIntValue", {
                                                                {"value", &DBIntValue::value},
                                                            });
    return table;
}
