#pragma once

#include <chrono>
#include <string>

namespace backend {

/// Asks VK whose a user's access token is, under the service token of the app that the user signed in to.
class VkTokens {
public:
    /// `apiUrl` is VK's API root. It must be HTTPS unless it is on loopback, else this throws.
    VkTokens(const std::string& apiUrl, std::string serviceToken, std::chrono::milliseconds timeout);

    bool canCheck() const { return !_serviceToken.empty(); }
    /// The VK user id that `userToken` belongs to, in decimal. Refuses the call with 403 when VK does not vouch
    /// for the token and with 503 when VK cannot be asked or gives no answer that can be read.
    std::string ownerOf(const std::string& userToken) const;

private:
    /// Scheme, host and port.
    std::string _origin;
    std::string _path;
    std::string _serviceToken;
    std::chrono::milliseconds _timeout;
};

} // namespace backend
