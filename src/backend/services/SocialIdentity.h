#pragma once

#include <string>

namespace backend {

class JsonBody;
class VkTokens;

/// Who a social sign-in says the learner is.
struct SocialIdentity {
    /// Refuses the call unless the body's token can be verified: in test mode a stand-in's token,
    /// "test-<provider>-<account>", and when `vk` can check tokens, a VK token that VK says is the body's VK user's.
    /// Every other token is refused. May wait for VK, so it must not be called inside a transaction.
    static SocialIdentity verified(const JsonBody& body, bool testMode, VkTokens& vk, const std::string& caller);

    std::string provider;
    /// The account that the token stands for.
    std::string account;
    /// The provider's user id, as the app claims it.
    std::string providerUserId;
};

} // namespace backend
