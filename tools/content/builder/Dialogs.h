#pragma once

#include "content/tables/Strings.h"
#include "storage/records/DialogInfo.h"

namespace content {

/// Reads the dialogs that "dialogs.tsv" lists, each from "dialogs/<id>.tsv", as one list of lines.
std::vector<DialogInfo> readDialogs(const QString& sourceDir, const Strings& strings, Problems& problems);

} // namespace content
