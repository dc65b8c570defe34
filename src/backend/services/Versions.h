#pragma once

#include "backend/api/Router.h"

namespace backend {

/// The two calls that tell an app whether it should be updated.
class Versions {
public:
    Versions(Router& router, const ServerOptions& options);

private:
    Reply settings(const Request& request);
    Reply minimumVersion(const Request& request);

    const ServerOptions& _options;
};

} // namespace backend
