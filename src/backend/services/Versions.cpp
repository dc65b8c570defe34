/*
 * Answers two calls straight from the server's options: one gives the outdated version and the
 * update link, the other the required version.
 */
#include "backend/services/Versions.h"

#include "backend/ServerOptions.h"
#include "backend/api/Refusal.h"

#include <nlohmann/json.hpp>

namespace backend {

// The options are kept by reference and read at each call, so they must outlive this object.
Versions::Versions(Router& router, const ServerOptions& options) : _options(options)
{
    router.add("GET /settings", this, &Versions::settings, Router::Kind::ReadOnly);
    router.add("POST /service.php", this, &Versions::minimumVersion, Router::Kind::Unsigned);
}

Reply Versions::settings(const Request&)
{
    return Reply::json({{"minimal_client_version", _options.outdatedVersion},
                        {"client_update_link", _options.updateLink},
                        {"force_update_for_localization", _options.updateLanguage}});
}

Reply Versions::minimumVersion(const Request& request)
{
    // The path alone does not settle the call: any other action ends in BadRequest.
    if (request.field("action") != "get_minversion_english_game")
        throw Refusal(Status::BadRequest, "No such action");
    return Reply::json({{"version", _options.requiredVersion}});
}

} // namespace backend
