#pragma once

#include "content/tables/Strings.h"
#include "storage/records/Level.h"

namespace content {

/// Reads the map's row of every lesson.
std::vector<Level> readCourseMap(const QString& path, const Strings& strings, Problems& problems);

} // namespace content
