#pragma once

#include <QString>

namespace content {

struct Sources;

/// Writes the five databases that ship with the app. Each file is replaced whole or not at all; a failure throws.
void writeShippedDatabases(const Sources& sources, const QString& outputDir);

} // namespace content
