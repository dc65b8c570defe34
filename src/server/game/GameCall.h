#pragma once

#include "engine/core/Error.h"
#include "server/game/ServerConnector.h"
#include "server/http/WebLoader.h"

/// Thrown while reading a reply that is merely of the wrong shape, which is not worth an analytics event.
struct WrongShape : std::exception {};

/// What the operations of `ServerConnector` share: the preconditions, and the ways in which one fails.
class GameCall {
public:
    enum class Needs { Network, NetworkThenUser, UserThenNetwork };

    /// `label` names the operation in analytics and in the log; `path` follows the root URL.
    GameCall(QString label, const QString& path, requestResultDel del);

    /// For an operation with a value, which is `empty` on failure.
    template <class Value>
    GameCall(QString label, const QString& path, std::function<void(Value, WWWError)> del,
             std::remove_cvref_t<Value> empty = {})
        : GameCall(std::move(label), path,
                   del ? requestResultDel([del, empty](WWWError error) { del(empty, error); }) : nullptr)
    {
    }

    /// The learner's server user id, for a path.
    static QString ownId();

    const QString& url() const { return _url; }
    /// Calls back the error when a precondition does not hold.
    bool mayStart(Needs needs = Needs::NetworkThenUser) const;
    void finish(WWWError result) const;
    /// Calls back `ServerError` or `InternetUnavailable`, whichever is to blame.
    void failAfterProbe() const;
    /// Ends an operation whose reply says nothing beyond its status.
    void acknowledge(const WebReply& reply, int highestStatus = WebReply::created) const;

    /// Ends an operation with the value that `read` makes of the reply text, or with `WrongData` when that throws.
    template <class Value, class Read>
    void deliver(const WebReply& reply, const std::function<void(Value, WWWError)>& del, Read read) const
    {
        std::remove_cvref_t<Value> value{};
        if (tryToRead(reply, [&] { value = read(reply.respStr); }) && del)
            del(value, WWWError::None);
    }

    /// Whether the reply is a success that `read` got through; otherwise the operation has been failed.
    bool tryToRead(const WebReply& reply, const std::function<void()>& read) const;
    /// Sends the analytics event for a reply that makes no sense.
    void reportUnreadable(const WebReply& reply, const std::exception* error = nullptr) const;
    /// What stands in for a stack trace in reports.
    QString trace() const { return "ServerConnector::" + _label; }

    /// The URL as debug lines may show it.
    QString describe() const;
    /// The same, followed by " responceCode = …" and " responceStr = …".
    QString describe(const WebReply& reply) const;

private:
    QString _label;
    QString _url;
    requestResultDel _del;
};
