#pragma once

namespace bench {

/// Types a set of English and native words into the running app's search index one letter at a time, as the map's
/// search box asks for them. Returns the 99th percentile of one keystroke in milliseconds.
double searchKeystrokeMilliseconds();

} // namespace bench
