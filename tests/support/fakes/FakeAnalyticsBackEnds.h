#pragma once

#include "engine/core/Error.h"
#include "platform/analytics/AnalyticsBackEnds.h"

#include <QStringList>

#include <map>

/// Keeps what each back end was given.
class FakeAnalyticsBackEnds : public AnalyticsBackEnds {
public:
    std::map<QString, std::vector<AnalyticsRecord>> records;
    /// The back ends that refuse everything.
    QStringList failing;

    /// The events of that name. Amplitude receives them with their parameters unchanged.
    std::vector<AnalyticsRecord> events(const QString& name, const QString& backEnd = "Amplitude")
    {
        std::vector<AnalyticsRecord> found = records[backEnd];
        std::erase_if(found, [&](const auto& record) { return record.kind != "event" || record.name != name; });
        return found;
    }

    void deliver(const QString& backEnd, const AnalyticsRecord& record) override
    {
        if (failing.contains(backEnd))
            throw Error("out of order");
        records[backEnd].push_back(record);
    }
};
