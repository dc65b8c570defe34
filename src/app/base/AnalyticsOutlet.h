#pragma once

#include "app/base/Analytics.h"
#include "app/base/Hook.h"

namespace Analytics {

/// Where events go: filled in by the analytics service.
inline Hook<void(AnalyticsEvent)> outlet;

} // namespace Analytics
