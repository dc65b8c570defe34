#pragma once

#include "backend/ServerOptions.h"
#include "backend/store/Throttle.h"

#include <atomic>
#include <chrono>
#include <string>

namespace backend {

/// Asks VK whose a user's access token is, under the service token of the app that the user signed in to.
class VkTokens {
public:
    /// Checks that may wait for VK at once; a sign-in beyond them is refused with 503 at once.
    static constexpr int mostChecksAtOnce = 8;

    /// Takes VK's API root, the service token and the time-out from `options`. The root must be HTTPS unless it
    /// is on loopback, else this throws.
    explicit VkTokens(const ServerOptions& options);

    bool canCheck() const { return !_serviceToken.empty(); }
    /// Refuses the call unless VK says that `userToken` belongs to the VK user `userId`, in decimal: with 403 when
    /// VK does not vouch for it so, with 503 when VK cannot be asked or gives no answer that can be read, and with
    /// 429 when `caller` has had too many tokens turned down of late. A check ends when VK's whole reply has not come
    /// within the time-out, and while it waits, its thread leaves room in the pool for one that answers other calls.
    void confirm(const std::string& userToken, const std::string& userId, const std::string& caller);

private:
    /// The VK user id that `userToken` belongs to.
    std::string ownerOf(const std::string& userToken) const;

    /// Scheme, host and port.
    std::string _origin;
    std::string _path;
    std::string _serviceToken;
    std::chrono::milliseconds _timeout;
    ServerOptions::Clock _clock;
    /// Every check holds a thread while VK answers, and VK limits the checks of each service token.
    Throttle _failedChecks;
    std::atomic<int> _checking = 0;
};

} // namespace backend
