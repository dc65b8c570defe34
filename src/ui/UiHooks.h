#pragma once

#include "app/base/Hook.h"

/// What the windows need of the features above them. The scene's composition fills these in.
namespace UiHooks {

inline Hook<void()> clickSound;
inline Hook<void()> loseSound;
inline Hook<bool()> isInternetAvailable;
inline Hook<bool()> isDuelTutorialComplete;
inline Hook<void()> showLoginInvitation;
/// Whether the server inside the app is down because a newer release wrote its data.
inline Hook<bool()> isServerDataNewer;

} // namespace UiHooks
