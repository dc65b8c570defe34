#pragma once

#include "platform/BuildSettings.h"

/// The real seconds that an exchange with a server may take.
namespace Timeouts {

inline double request()
{
    return BuildSettings::instance().value("timeouts.request").toDouble();
}

/// For a request that carries a whole save.
inline double transfer()
{
    return BuildSettings::instance().value("timeouts.transfer").toDouble();
}

/// For a request that keeps the learner waiting at the splash.
inline double startUp()
{
    return BuildSettings::instance().value("timeouts.startUp").toDouble();
}

} // namespace Timeouts
