/*
 * Delivers the app's events to the back ends that the build lists. `Init` reads that list, fills
 * the outlet through which events reach `send`, and lets Firebase in one frame later. `send`
 * completes an event's parameters, then `fanOut` converts them for each back end and delivers
 * them. A failure at one back end is logged and does not keep the event from the others.
 * `UpdateUserInfo` is a path of its own that serves Amplitude alone.
 */
#include "services/analytics/AnalyticsService.h"

#include "app/base/AnalyticsOutlet.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "platform/BuildSettings.h"
#include "platform/analytics/AnalyticsBackEnds.h"
#include "platform/notifications/PushMessaging.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"

#include <array>
#include <cmath>

namespace {

constexpr auto appVersionKey = "appVersion";
constexpr auto eventTimeKey = "realtimeSinceStartup";
// Must keep the order of `AnalyticsType`: `nameOf` uses the enum value as an index, and
// `readBackEndList` turns a position back into the enum value.
constexpr std::array backEndNames{"Amplitude", "Firebase", "MyTracker", "AppMetrica"};

QString nameOf(AnalyticsType backEnd)
{
    return backEndNames[int(backEnd)];
}

QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return toText(value.toBool());
    case QMetaType::Float: return toText(value.toFloat());
    case QMetaType::Double: return toText(value.toDouble());
    default: return value.toString();
    }
}

/// Firebase takes integers and text, MyTracker only text, the others anything.
AnalyticsParams convertFor(AnalyticsType backEnd, AnalyticsParams params)
{
    // `params` is a copy, so a conversion for one back end does not reach the next.
    for (auto& [key, value] : params) {
        // The int 7 becomes the 64-bit integer 7 for Firebase and the text "7" for MyTracker. A
        // bool or a double goes to both as text.
        if (backEnd == AnalyticsType::Firebase && value.typeId() == QMetaType::Int)
            value = value.toLongLong();
        else if (backEnd == AnalyticsType::Firebase || backEnd == AnalyticsType::MyTracker)
            value = textOf(value);
    }
    return params;
}

// A value that the sender has set under this key wins.
void addUnlessPresent(AnalyticsParams& params, const QString& key, const QVariant& value)
{
    if (std::ranges::none_of(params, [&](const auto& param) { return param.first == key; }))
        params.emplace_back(key, value);
}

double secondsSince(DateTime start)
{
    // Rounds to tenths: 12.34 becomes 123.4, then 123, then 12.3.
    return std::nearbyint(double(float((Clock::utcNow() - start).totalSeconds())) * 10) / 10;
}

/// Starts a back end, which counts the launch or the activation by itself.
void start(const QString& backEnd, const QString& counted)
{
    // Caught here, so that `Init` goes on to the next back end after a failed start.
    try {
        AnalyticsBackEnds::instance().deliver(backEnd, {counted});
    } catch (const std::exception& error) {
        Log::error("Analytics | Init | AnalyticsType: {0} | {1}", backEnd, error);
    }
}

void rememberLastEvent(const QString& name)
{
    try {
        sw().setLastEvent(name);
    } catch (const std::exception& error) {
        // The first events come before the settings are open.
        Log::info("Analytics | LastEvent | {0}", error);
    }
}

// Reads the settings and may throw; `UpdateUserInfo` catches that.
AnalyticsParams userProperties()
{
    const DateTime firstStart = sw().getFirstStartTime();
    return {{"Frame", sw().getOreolId()},
            {"DayNumber", sw().getDayOfLearning()},
            {"SessionNumber", sw().getSessionNumber()},
            {"FirstStartTime", firstStart.toString("d/M/yyyy HH:mm:ss")},
            {"FirstSeen", firstStart.toString("yyyy-MM-dd")},
            {"Level", sw().getLevel()},
            {"Course", sw().getCourseNumber()},
            {"RatingCourse", sw().getRatingCourseNumber()},
            {"Lesson", lw().getLastComplitedLesson(true)},
            {"PlayedLesson", sw().getLastPlayedLesson()},
            {"ServerId", sw().getServerId()}};
}

AnalyticsParams transientUserProperties()
{
    return {{"UserName", sw().getPlayerName()},
            {"Rank", sw().getRankId()},
            {"Avatar", sw().getPlayerAvatar()},
            {"MapType", sw().getMapType()}};
}

void storePushToken(const QString& token)
{
    // Whoever holds the token can send to this device, so it stays out of the log.
    Log::info("Received Registration Token: ");
    // Stored before the update, because `updateUser` is not given the token.
    sw().setPushToken(token);
    ServerConnector::updateUser();
}

} // namespace

Routine AnalyticsService::Init()
{
    // Comes before the outlet is filled: an event sent while `analyticsSDKs` is empty would reach
    // no back end.
    readBackEndList();
    Analytics::outlet.fill(guard([this](AnalyticsEvent event) { send(std::move(event)); }));

    Log::info("Analytics | Start Init Firebase");
    // A back end that the build does not list is skipped, though its start and end lines are
    // logged all the same.
    for (const AnalyticsType backEnd : {AnalyticsType::Amplitude, AnalyticsType::MyTracker}) {
        Log::info("Analytics | Start Init {0}", nameOf(backEnd));
        if (std::ranges::count(analyticsSDKs, backEnd) > 0)
            start(nameOf(backEnd), "launch");
        Log::info("Analytics | End Init {0}", nameOf(backEnd));
    }
    // Events sent before the next frame are refused for Firebase in `fanOut` and still reach the
    // other back ends.
    co_await nextFrame();
    finishFirebaseStart();
}

Routine AnalyticsService::InitFB()
{
    Log::info("Analytics | Start Init FB");
    start("Facebook", "activate");
    Log::info("Analytics | End Init FB");
    co_return;
}

void AnalyticsService::UpdateUserInfo()
{
    const auto tell = [](const AnalyticsRecord& record) {
        AnalyticsBackEnds::instance().deliver(nameOf(AnalyticsType::Amplitude), record);
    };
    // Leaves before any setting is read when there is nobody to tell.
    if (std::ranges::count(analyticsSDKs, AnalyticsType::Amplitude) == 0)
        return;
    // The first failure ends the update; the properties told before it stay told.
    try {
        for (const auto& [name, value] : userProperties())
            tell({"set", name, {{"value", value}}});
        // Read once, so that the properties unset below are exactly those appended.
        const AnalyticsParams transient = transientUserProperties();
        for (const auto& [name, value] : transient)
            tell({"append", name, {{"value", value}}});
        // Runs after all the appends, so these values do not stay on the user's profile.
        for (const auto& property : transient)
            tell({"unset", property.first});
        Log::info("Analytics | UpdateUserInfo end");
    } catch (const std::exception& error) {
        Log::error("Analytics | UpdateUserInfo | {0}", error);
    }
}

void AnalyticsService::logParameters(AnalyticsLogType tag, const QString& name, const AnalyticsParams& params)
{
    QString lines;
    for (const auto& [key, value] : params)
        lines += formatText("{0}: {1}\n", key, textOf(value));
    Log::info("Analytics | {0} | {1}\n{2}", tag == AnalyticsLogType::SendEvent ? "SendEvent" : "LogEvent", name, lines);
}

void AnalyticsService::readBackEndList()
{
    // The order of the build's list becomes the order of delivery. A name listed twice gets each
    // event twice.
    for (const QString& name : BuildSettings::instance().texts("analytics.backEnds")) {
        const auto known = std::find(backEndNames.begin(), backEndNames.end(), name);
        // "MyTracker" stands at position 2 and so becomes `AnalyticsType::MyTracker`.
        if (known != backEndNames.end())
            analyticsSDKs.push_back(AnalyticsType(known - backEndNames.begin()));
        else
            _unknownBackEnds << name;
    }
    reportUnknownBackEnds();
}

void AnalyticsService::reportUnknownBackEnds() const
{
    for (const QString& name : _unknownBackEnds)
        Log::error("Analytics | There is no back end \"{0}\"", name);
}

void AnalyticsService::finishFirebaseStart()
{
    Log::info("Analytics | End Init Firebase");
    // From here on `fanOut` delivers to Firebase.
    firebaseInited = true;
    PushMessaging::instance().subscribe(storePushToken, [](const QString& sender) { //
        Log::info("Received a new message from: {0}", sender);
    });
}

void AnalyticsService::send(AnalyticsEvent event) const
{
    // `Names`, when filled, replaces `Name`, and the same parameters go out once under each name.
    const QStringList names = event.Names.isEmpty() ? QStringList{event.Name} : event.Names;
    Log::info("Analytics | _SendEvent | {0}", names.join(", "));
    // Back ends get an empty text in place of a null value.
    for (auto& [key, value] : event.Params) {
        if (value.isNull())
            value = QString();
    }
    addUnlessPresent(event.Params, appVersionKey, Application::version());
    addUnlessPresent(event.Params, eventTimeKey, secondsSince(_startTime));
    for (const QString& name : names)
        fanOut(name, event.Params);
}

void AnalyticsService::fanOut(const QString& name, const AnalyticsParams& params) const
{
    int delivered = 0;
    for (const AnalyticsType backEnd : analyticsSDKs) {
        try {
            // Thrown inside the `try`, so an early event counts as one failed delivery and the
            // loop goes on.
            if (backEnd == AnalyticsType::Firebase && !firebaseInited)
                throw Error("not inited");
            AnalyticsBackEnds::instance().deliver(nameOf(backEnd), {"event", name, convertFor(backEnd, params)});
            // Reached only when `deliver` has not thrown.
            ++delivered;
        } catch (const std::exception& error) {
            Log::error("Analytics | Event: {0} | AnalyticsType: {1} | {2}", name, nameOf(backEnd), error);
        }
    }
    // Also the case when the list is empty. Such an event is not remembered as the last one.
    if (delivered == 0)
        return Log::error("Analytics | Can't send event");
    logParameters(AnalyticsLogType::SendEvent, name, params);
    rememberLastEvent(name);
}
