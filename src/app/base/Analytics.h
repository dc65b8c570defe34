#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

/// Named values in the order they are sent. An int travels as a number; an enumeration goes in as its name.
using AnalyticsParams = std::vector<std::pair<QString, QVariant>>;

/// One product event.
struct AnalyticsEvent {
    QString Name;
    AnalyticsParams Params;
    /// When not empty, the event goes out once under each of these instead of under `Name`.
    QStringList Names;
};

/// How product events leave the app. Sending never fails towards the caller.
namespace Analytics {

void sendEvent(const QString& name, AnalyticsParams data = {});
void sendEvent(const QString& name, const QString& paramNameF, const QString& paramF);
void SendEvent(AnalyticsEvent event);

} // namespace Analytics

namespace Quorvin::AnalyticsConstants {

inline constexpr auto PASSWORD_RESTORED = "PASSWORD_RESTORED";
inline constexpr auto LOGIN_SUCCESS = "LOGIN_SUCCESS";
inline constexpr auto LOGIN_ERROR = "LOGIN_ERROR";
inline constexpr auto REG_ERROR = "REG_ERROR";
inline constexpr auto LANG_POPUP_LANG_CHOSEN = "LANG_POPUP_LANG_CHOSEN";
inline constexpr auto LANG_POPUP_SHOWN = "LANG_POPUP_SHOWN";
inline constexpr auto AD_SHOWN = "AD_SHOWN";
inline constexpr auto AD_NOT_SHOWN = "AD_NOT_SHOWN";
inline constexpr auto ORLAN_ADS_INIT_FAIL = "ORLAN_ADS_INIT_FAIL";

} // namespace Quorvin::AnalyticsConstants
