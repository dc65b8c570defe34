#pragma once

#include "server/accounts/QuorvinServer.h"
#include "ui/overlay/Loader.h"

#include <optional>

namespace Quorvin {

/// Sends one of the account server's log-in calls behind the spinner. Its answer lands in `*reply`; without one the
/// spinner goes and `showError` tells the learner why. After an answer the spinner stays, for the log-in's own result
/// pop-up to take away.
template <class Data>
Routine logInBehindLoader(Routine (*call)(Data, QuorvinServer::Success<LoginResponse>, QuorvinServer::Failure),
                          Data data, std::optional<LoginResponse>* reply, void (*showError)(const ServerError&))
{
    std::optional<ServerError> failure;
    Loader::Show();
    co_await call(
        std::move(data), [reply](const LoginResponse& answer) { *reply = answer; },
        [&failure](const ServerError& error) { failure = error; });
    if (!*reply) {
        Loader::Hide();
        showError(failure.value_or(ServerError{}));
    }
}

} // namespace Quorvin
