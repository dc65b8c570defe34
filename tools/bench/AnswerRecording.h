#pragma once

namespace bench {

/// Answers every word of the running app's history once, then times a second answer to each. Returns the 99th
/// percentile in milliseconds.
double answerRecordingMilliseconds();

} // namespace bench
