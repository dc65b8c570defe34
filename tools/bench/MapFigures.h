#pragma once

#include <nlohmann/json_fwd.hpp>

namespace bench {

/// Starts the app in this process for the full learner, on the big map, and measures the frames of a drag and the
/// opening of the main windows. Times are of the work alone: the clock is stepped, so no tween's seconds are counted.
nlohmann::ordered_json mapFigures();

} // namespace bench
