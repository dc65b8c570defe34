#pragma once

namespace Quorvin::Constants {

inline constexpr auto DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
/// Seconds.
inline constexpr double POPUP_SHOW_TIMEOUT = 1.0;

} // namespace Quorvin::Constants

namespace Quorvin::PrefsConstants {

inline constexpr auto QUORVIN_SERVER_AVALIABLE = "quorvinServerAvaliable";

/// Whether the account server counts as reachable.
bool QuorvinServerAvaliable();
void setQuorvinServerAvaliable(bool available);

} // namespace Quorvin::PrefsConstants
