#pragma once

#include <QString>

/// How a call to the game server ended. `NotFound` and `Conflict` come only from storing a duel: the server no longer
/// holds it, or holds a newer copy.
enum class WWWError {
    InternetUnavailable,
    ServerError,
    UserDoesntExist,
    WrongData,
    EmptyResponse,
    None,
    NotFound,
    Conflict
};

QString toText(WWWError error);

namespace Quorvin {

/// Why a call to the account server failed.
struct ServerError {
    QString Name;
    QString Message;
    int Code = 0;
    /// The HTTP status.
    int Status = 0;
    QString Type;
};

} // namespace Quorvin
