#pragma once

#include "engine/scene/Shared.h"

#include <QString>
#include <QVariant>

#include <vector>

/// One call into an analytics back end.
struct AnalyticsRecord {
    /// "event" for a product event; "set", "append" or "unset" for a user property; "launch" or "activate" for the
    /// back end's own counts.
    QString kind;
    QString name;
    std::vector<std::pair<QString, QVariant>> params;
};

/// The analytics back ends. Here each is a file of JSON lines in the folder "analytics" under the data folder, and
/// nothing leaves the machine.
class AnalyticsBackEnds : public Shared<AnalyticsBackEnds> {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr qint64 maxFileSize = 512 * 1024;

    static std::shared_ptr<AnalyticsBackEnds> create();
    virtual ~AnalyticsBackEnds() = default;

    /// Throws when the back end does not take the record.
    virtual void deliver(const QString& backEnd, const AnalyticsRecord& record) = 0;
};
