#pragma once

#include <nlohmann/json.hpp>

namespace bench {

/// Plays the full learner's first `lessons` lessons again, every step with right answers, from the map and back to it,
/// in this process. Yields how far its resident memory on the map has grown over them, and over all but the first,
/// which loads the lesson's windows for the first time; in MiB. What the driver and its fakes record is let go of
/// after each lesson, so that it is the app's growth. Also yields the part of the growth that is pages of mapped
/// files, such as the code of libraries: the system drops and brings them back as it needs the memory, so on a busy
/// machine they move the total by several MiB either way.
nlohmann::ordered_json lessonGrowth(int lessons = 50);

} // namespace bench
