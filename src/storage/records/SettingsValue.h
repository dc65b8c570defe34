#pragma once

#include "engine/core/DateTime.h"
#include "storage/orm/TableFwd.h"

#include <QString>

/// One setting. Only the value column of the setting's own type means anything.
struct SettingsValue {
    QString key;
    QString strValue;
    int intValue = 0;
    DateTime dtValue;
    float floatValue = 0;

    bool operator==(const SettingsValue&) const = default;
    static const orm::Table<SettingsValue>& table();
};
