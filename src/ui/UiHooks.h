#pragma once

#include "app/base/Hook.h"

/// What the windows need of the features above them. The scene's composition fills these in.
namespace UiHooks {

inline Hook<void()> clickSound;
inline Hook<void()> loseSound;
inline Hook<bool()> isInternetAvailable;
inline Hook<bool()> isDuelTutorialComplete;
inline Hook<void()> showLoginInvitation;

} // namespace UiHooks
