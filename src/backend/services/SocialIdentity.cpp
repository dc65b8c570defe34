#include "backend/services/SocialIdentity.h"

#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"

#include <array>

namespace backend {
namespace {

/// A provider's name in tokens and its keys in a sign-in body.
struct Provider {
    const char* name;
    const char* userIdKey;
    const char* tokenKey;
};

constexpr std::array providers{
    Provider{"google", "googleUserId", "googleIdToken"},
    Provider{"facebook", "facebookUserId", "facebookAccessToken"},
    Provider{"vk", "vkontakteUserId", "vkontakteAccessToken"},
    Provider{"apple", "appleUserId", "appleIdToken"},
};

} // namespace

SocialIdentity SocialIdentity::verified(const JsonBody& body, bool testMode)
{
    const auto provider =
        std::ranges::find_if(providers, [&](const Provider& each) { return body.has(each.userIdKey); });
    if (provider == providers.end())
        throw Refusal(Status::BadRequest, "The sign-in names no known provider");

    const std::string token = body.optionalText(provider->tokenKey).value_or("");
    const std::string prefix = std::string("test-") + provider->name + '-';
    if (!testMode || !token.starts_with(prefix) || token == prefix)
        throw Refusal(Status::Forbidden, "The token cannot be verified");
    return {provider->name, token.substr(prefix.size()), body.identifier(provider->userIdKey)};
}

} // namespace backend
