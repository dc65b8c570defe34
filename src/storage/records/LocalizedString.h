#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

/// One interface text in the four interface languages.
struct LocalizedString {
    QString str_key;
    QString loc_en;
    QString loc_es;
    QString loc_ru;
    QString loc_pt;

    bool operator==(const LocalizedString&) const = default;
    static const orm::Table<LocalizedString>& table();
};
