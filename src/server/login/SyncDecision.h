#pragma once

#include <optional>

/// What a sync moves between the device and the cloud save.
enum class SyncAction { Download, Upload, Nothing };

/// Keeps whichever side counts more learned or skipped words. A cloud save that tells no count is trusted while the
/// device has little to lose.
SyncAction decideSync(int localCount, std::optional<int> cloudCount);
