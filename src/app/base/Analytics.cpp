/*
 * Packs a name and its values into one event and hands it to the outlet, which ignores it until
 * something has filled it.
 */
#include "app/base/Analytics.h"

#include "app/base/AnalyticsOutlet.h"

namespace Analytics {

void sendEvent(const QString& name, AnalyticsParams data)
{
    SendEvent({name, std::move(data)});
}

void sendEvent(const QString& name, const QString& paramNameF, const QString& paramF)
{
    SendEvent({name, {{paramNameF, paramF}}});
}

void SendEvent(AnalyticsEvent event)
{
    outlet(std::move(event));
}

} // namespace Analytics
