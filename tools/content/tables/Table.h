#pragma once

#include "content/tables/Row.h"

#include <vector>

namespace content {

/// Reads a tab-separated UTF-8 file whose header names exactly `columns`. Blank lines and lines that start
/// with '#' are skipped, and empty cells at the end of a line may be left out.
std::vector<Row> readTable(const QString& path, const QStringList& columns, Problems& problems);

/// The paths of the "*.tsv" files in a folder, by name.
QStringList tablesIn(const QString& folder);

} // namespace content
