/*
 * Finds which provider a sign-in body names, then accepts its token either as a test token or
 * through VK's own check. Whatever passes neither branch reaches the refusal at the end.
 */
#include "backend/services/SocialIdentity.h"

#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/services/VkTokens.h"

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

SocialIdentity SocialIdentity::verified(const JsonBody& body, bool testMode, VkTokens& vk, const std::string& caller)
{
    // The user id key alone selects the provider; if a body has several, the first in the table
    // wins.
    const auto provider =
        std::ranges::find_if(providers, [&](const Provider& each) { return body.has(each.userIdKey); });
    if (provider == providers.end())
        throw Refusal(Status::BadRequest, "The sign-in names no known provider");

    const std::string token = body.optionalText(provider->tokenKey).value_or("");
    const std::string claimedId = body.identifier(provider->userIdKey);
    const std::string prefix = std::string("test-") + provider->name + '-';
    // "test-google-42" gives account "42"; the bare prefix is not accepted, as its account would
    // be empty.
    if (testMode && token.starts_with(prefix) && token != prefix)
        return {provider->name, token.substr(prefix.size()), claimedId};

    // The string_view makes this compare characters, not pointers. No result of confirm is looked
    // at, so it has to throw to stop the sign-in.
    if (provider->name == std::string_view("vk") && vk.canCheck() && !token.empty()) {
        vk.confirm(token, claimedId, caller);
        // VK's user ids are the accounts themselves.
        return {provider->name, claimedId, claimedId};
    }
    throw Refusal(Status::Forbidden, "The token cannot be verified");
}

} // namespace backend
