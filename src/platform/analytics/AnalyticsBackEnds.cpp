/*
 * Writes analytics records as lines of JSON, one file per back end, and keeps each file near a
 * fixed size. A record is turned into its line first, because the line's length decides whether
 * the file must be trimmed before the append. File failures in trimming and appending are thrown
 * with the file's name.
 */
#include "platform/analytics/AnalyticsBackEnds.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/scene/Application.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QByteArray toLine(const AnalyticsRecord& record)
{
    QJsonObject params;
    // If a parameter name occurs twice, the later value replaces the earlier one.
    for (const auto& [name, value] : record.params)
        params[name] = QJsonValue::fromVariant(value);
    const QJsonObject line{{"at", Clock::utcNow().toQt().toString(Qt::ISODateWithMs)},
                           {"kind", record.kind},
                           {"name", record.name},
                           {"params", params}};
    // Line breaks inside strings are escaped in JSON, so the one added here is a reliable end of
    // record.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

void require(bool done, const QFileDevice& file)
{
    if (!done)
        throw Error(file.fileName() + ": " + file.errorString());
}

void dropOlderHalf(const QString& path)
{
    QFile old(path);
    require(old.open(QIODevice::ReadOnly) && old.seek(old.size() / 2), old);
    // The middle usually falls inside a record; reading to the end of that line makes the kept
    // part start with a whole one.
    old.readLine();
    // QSaveFile replaces the old file on commit, so a failure before that leaves it as it was.
    QSaveFile kept(path);
    require(kept.open(QIODevice::WriteOnly) && kept.write(old.readAll()) >= 0 && kept.flush() && kept.commit(), kept);
}

/// Appends every record to its back end's file.
class AnalyticsFiles : public AnalyticsBackEnds {
public:
    void deliver(const QString& backEnd, const AnalyticsRecord& record) override
    {
        const QString folder = Application::dataFolder() + "/analytics";
        QDir().mkpath(folder);
        const QByteArray line = toLine(record);
        QFile file(folder + '/' + backEnd + ".jsonl");
        // With 524,200 bytes on disk, a line of 100 would pass the limit of 524,288, so the file
        // is trimmed first. It is opened after that, since trimming puts a new file at this path.
        if (file.exists() && file.size() + line.size() > maxFileSize)
            dropOlderHalf(file.fileName());
        require(file.open(QIODevice::Append) && file.write(line) == line.size() && file.flush(), file);
    }
};

} // namespace

std::shared_ptr<AnalyticsBackEnds> AnalyticsBackEnds::create()
{
    return std::make_shared<AnalyticsFiles>();
}
