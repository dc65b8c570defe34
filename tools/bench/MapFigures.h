#pragma once

#include <nlohmann/json_fwd.hpp>

namespace bench {

/// Starts the app for a learner who has played every word and filled every list, on the big map, and measures it: the
/// time to the first window and to a map that takes a tap, the memory it holds and gains over fifty lessons opened and
/// left, the processor time an idle second costs, the frames of a drag, and the opening of the main windows. Times are
/// of the work alone: the clock is stepped, so no waiting for the splash's or a tween's seconds is counted.
nlohmann::ordered_json mapFigures();

} // namespace bench
