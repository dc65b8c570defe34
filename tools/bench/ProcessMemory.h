#pragma once

#include <QString>

namespace bench {

/// A size from a process's status file, in MiB: "VmRSS" is its resident memory now, "VmHWM" the most it has held.
/// `process` is a process id, or "self". Throws when the file cannot be read or lacks the field.
double statusMebibytes(const QString& process, const char* field = "VmRSS");

} // namespace bench
