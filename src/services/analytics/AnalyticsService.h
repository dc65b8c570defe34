#pragma once

#include "app/base/Analytics.h"
#include "engine/core/Clock.h"
#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"

enum class AnalyticsType { Amplitude, Firebase, MyTracker, AppMetrica };
enum class AnalyticsLogType { SendEvent, LogEvent };

/// Fans every event of `Analytics` out to the back ends that the build lists, and takes in the push service's
/// token. No failure reaches a caller.
class AnalyticsService : public Owner, public Shared<AnalyticsService> {
public:
    /// Starts the back ends; events flow from here on. The settings need not be readable yet.
    Routine Init();
    /// Reports the app's activation to Facebook.
    Routine InitFB();
    /// Pushes the user properties. Needs the settings.
    void UpdateUserInfo();
    /// Names again each entry of the build's list that is no back end: what is logged before a session's log file
    /// opens reaches the system's log only.
    void reportUnknownBackEnds() const;

    /// Writes an event's parameters into the log only.
    static void logParameters(AnalyticsLogType tag, const QString& name, const AnalyticsParams& params);

private:
    void readBackEndList();
    void finishFirebaseStart();
    void send(AnalyticsEvent event) const;
    void fanOut(const QString& name, const AnalyticsParams& params) const;

    std::vector<AnalyticsType> analyticsSDKs;
    QStringList _unknownBackEnds;
    bool firebaseInited = false;
    /// Frame time would leave out stalls and sleep.
    DateTime _startTime = Clock::utcNow();
};
