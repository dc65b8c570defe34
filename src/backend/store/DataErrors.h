#pragma once

#include <stdexcept>

namespace backend {

/// The database was written by a newer release of the server, whose tables this one must not touch.
struct NewerData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The database is no database, is damaged, or is something other than a file.
struct UnreadableData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace backend
