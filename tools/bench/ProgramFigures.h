#pragma once

#include <nlohmann/json.hpp>

namespace bench {

/// Starts the release program `launches` times as a child process on a data folder of the full learner, offscreen and
/// with software rendering, and times each launch from the start of the process to its first frame and to the moment
/// the map takes a tap; the medians are kept. On the last launch, once the start-up's own work is done, it idles on
/// the map for `idleSeconds`, and reads the program's processor time over them and the larger of its resident memory
/// before and after. Throws when the program fails or logs a fault.
nlohmann::ordered_json programFigures(int launches = 5, double idleSeconds = 20);

} // namespace bench
