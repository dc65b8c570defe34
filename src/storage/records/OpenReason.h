#pragma once

/// Why a lesson or a course is open.
enum class OpenReason {
    none = 0,
    /// The course was chosen at the first start.
    onStart = 1,
    /// Restored from a save on the server.
    fromServer = 3,
    /// The course before it was finished.
    prevComplited = 4,
};
