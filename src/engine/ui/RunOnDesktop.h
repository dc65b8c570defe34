#pragma once

#include "engine/scene/Application.h"

#include <functional>

/// Runs the app in a real window on the real clock, until the window is closed, the app quits or the process is told
/// to end. `configure` gets the empty scene before any window shows, `compose` then fills it; both may throw.
void runOnDesktop(const LaunchOptions& options, const std::function<void()>& configure,
                  const std::function<void()>& compose);
