#pragma once

#include "content/tables/Strings.h"
#include "storage/records/PushesEngTable.h"

namespace content {

/// Reads the reminder schedule, one row for each kind of reminder.
std::vector<PushesEngTable> readReminders(const QString& path, const Strings& strings, Problems& problems);

} // namespace content
