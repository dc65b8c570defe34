/*
 * Reads one field of a process's status file under /proc by scanning its lines for the name.
 */
#include "bench/ProcessMemory.h"

#include "engine/core/Error.h"

#include <QFile>

namespace bench {

double statusMebibytes(const QString& process, const char* field)
{
    QFile status("/proc/" + process + "/status");
    if (!status.open(QIODevice::ReadOnly))
        throw Error("cannot read " + status.fileName());
    // With the colon, Cpus_allowed does not match the line of Cpus_allowed_list.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The file counts in kB: "VmRSS: 20480 kB" gives 20.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    throw Error(QString("no ") + field + " in " + status.fileName());
}

} // namespace bench
