#pragma once

#include <functional>

/// Runs `writes` on the progress so that all of them are kept or none. False when the device had no room for them:
/// the learner has been told, and the app goes on without them. Any other failure is thrown.
///
/// What a feature shows as done, it shows only once this has answered true; a note that is lost on a full disk, such
/// as "the first tap has been made", needs no more than the call.
bool tryStoring(const std::function<void()>& writes);
