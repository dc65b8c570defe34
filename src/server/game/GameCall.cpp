/*
 * Carries the outcome of a server operation to its callback. mayStart reports an unmet
 * precondition before anything is sent; afterwards a reply goes through acknowledge, or through
 * tryToRead when it holds a value. Failed statuses lead to failAfterProbe, which asks pingGoogle
 * whether the server or the connection is to blame. A call keeps no record of being finished, so
 * its user must see to it that it ends once.
 */
#include "server/game/GameCall.h"

#include "app/base/Analytics.h"
#include "engine/core/Log.h"
#include "server/http/Masked.h"
#include "storage/DBBehaviour.h"

namespace {

// The order matters when both needs are unmet: UserThenNetwork gives UserDoesntExist,
// NetworkThenUser gives InternetUnavailable. An id of 0 or less means no user.
WWWError unmetNeed(GameCall::Needs needs)
{
    const bool lacksUser = needs != GameCall::Needs::Network && sw().getServerId() <= 0;
    if (lacksUser && needs == GameCall::Needs::UserThenNetwork)
        return WWWError::UserDoesntExist;
    if (!ServerConnector::isInternetAvailable())
        return WWWError::InternetUnavailable;
    return lacksUser ? WWWError::UserDoesntExist : WWWError::None;
}

} // namespace

GameCall::GameCall(QString label, const QString& path, requestResultDel del)
    : _label(std::move(label)), _url(ServerConnector::url() + path), _del(std::move(del))
{
}

QString GameCall::ownId()
{
    return toText(sw().getServerId());
}

bool GameCall::mayStart(Needs needs) const
{
    const WWWError error = unmetNeed(needs);
    if (error != WWWError::None)
        finish(error);
    return error == WWWError::None;
}

void GameCall::finish(WWWError result) const
{
    if (_del)
        _del(result);
}

void GameCall::failAfterProbe() const
{
    // Without a listener the probe would serve nobody.
    if (!_del)
        return;
    // The probe may answer after this object is gone, so the lambda holds its own copy of _del.
    ServerConnector::pingGoogle([del = _del](int, WWWError internet) {
        del(internet == WWWError::None ? WWWError::ServerError : WWWError::InternetUnavailable);
    });
}

void GameCall::acknowledge(const WebReply& reply, int highestStatus) const
{
    if (!reply.isSuccess(highestStatus)) {
        failAfterProbe();
    } else if (reply.respStr.trimmed().startsWith('<') && ServerConnector::responceIsHtml(reply.respStr)) {
        // The log-in page of a public network answers every request with success, though nothing was stored.
        reportUnreadable(reply);
        finish(WWWError::WrongData);
    } else {
        finish(WWWError::None);
    }
}

bool GameCall::tryToRead(const WebReply& reply, const std::function<void()>& read) const
{
    if (!reply.isSuccess()) {
        failAfterProbe();
        return false;
    }
    try {
        // True leaves the callback uncalled, and the caller still has to end the operation. After
        // false the error has been passed on, or the probe will do it.
        read();
        return true;
    } catch (const WrongShape&) {
        Log::info("{0} | the reply has the wrong shape", _label);
    } catch (const std::exception& error) {
        reportUnreadable(reply, &error);
        Log::info("{0} exception Message:{1}, StackTrace: {2}, data: {3}", _label, error, trace(),
                  Masked::json(reply.respStr));
    }
    // Both handlers end here; the first one skips the analytics event.
    finish(WWWError::WrongData);
    return false;
}

void GameCall::reportUnreadable(const WebReply& reply, const std::exception* error) const
{
    AnalyticsParams params{{"event", _label}, {"data", Masked::json(reply.respStr)}};
    if (error) {
        params.emplace_back("exception", toText(*error));
        params.emplace_back("StackTrace", trace());
    }
    Analytics::sendEvent(ServerConnector::responceIsHtml(reply.respStr) ? "internet_blocked" : "server_error", params);
}

QString GameCall::describe() const
{
    return Masked::url(_url);
}

QString GameCall::describe(const WebReply& reply) const
{
    return describe() +
           formatText(" responceCode = {0} responceStr = {1}", reply.responceCode, Masked::json(reply.respStr));
}
