#pragma once

#include <functional>

/// Told how far a long build has come, from 0 to 1: the `setProgress` of the splash or of a loader, guarded.
using ProgressGetter = std::function<void(double)>;
