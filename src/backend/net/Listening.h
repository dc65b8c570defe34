#pragma once

#include "backend/net/Descriptor.h"

#include <string>

namespace backend {

/// A non-blocking TCP socket that listens on a numeric address. Throws `std::system_error` when the port is taken.
Descriptor listenOn(const std::string& address, int port);

int portOf(const Descriptor& socket);

} // namespace backend
