#pragma once

#include "storage/orm/TableFwd.h"
#include "storage/records/TutorialSiries.h"

/// The step reached in one tutorial series.
struct TutorialProgress {
    TutorialSiries type = TutorialSiries::Start;
    int step = 0;

    bool operator==(const TutorialProgress&) const = default;
    static const orm::Table<TutorialProgress>& table();
};
