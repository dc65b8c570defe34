#pragma once

#include <string>

namespace backend {

class JsonBody;

/// Who a social sign-in says the learner is.
struct SocialIdentity {
    /// Refuses the call unless the body's token can be verified. The server talks to no real provider, so only the
    /// stand-ins' tokens can, "test-<provider>-<account>", and those only in test mode.
    static SocialIdentity verified(const JsonBody& body, bool testMode);

    std::string provider;
    /// The account that the token stands for.
    std::string account;
    /// The provider's user id, as the app claims it.
    std::string providerUserId;
};

} // namespace backend
