#pragma once

#include "storage/orm/TableFwd.h"

/// A row of a query whose only result column is named `value`.
struct DBIntValue {
    int value = 0;

    bool operator==(const DBIntValue&) const = default;
    static const orm::Table<DBIntValue>& table();
};
