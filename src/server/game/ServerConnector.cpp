/*
 * Supplies the root URL and the checks on the connection and on HTML replies. pingGoogle looks for
 * a working internet in stages: it pings the configured addresses in turn, then fetches the
 * configured site, and with neither configured it relies on ServerEndpoint. The probe runs as a
 * session routine, so its callback may come after pingGoogle has returned.
 */
#include "server/game/ServerConnector.h"

#include "app/base/Session.h"
#include "engine/core/Log.h"
#include "platform/BuildSettings.h"
#include "platform/net/Network.h"
#include "server/accounts/QuorvinServer.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/WebLoader.h"

namespace {

constexpr int answered = 200;
constexpr int unanswered = 404;

constexpr int echoWaits = 17;
constexpr int echoWaitMilliseconds = 50;
// 17 * 50 / 1000.0 is 0.85 seconds; with a whole 1000 the division would give 0.
constexpr double echoTimeout = echoWaits * echoWaitMilliseconds / 1000.0;
constexpr int slowestEchoMilliseconds = 1000;

WWWError verdict(bool internetWorks)
{
    return internetWorks ? WWWError::None : WWWError::InternetUnavailable;
}

bool judgeEcho(int time)
{
    // A time of 0 or less counts as no answer.
    const bool success = time > 0 && time < slowestEchoMilliseconds;
    // Serves the log line alone. An echo of 120 ms leaves 17 - 120 / 50 = 15 waits; one of 900 ms
    // gives 17 - 18 = -1, which max lifts to 0.
    const int waitsLeft = success ? std::max(0, echoWaits - time / echoWaitMilliseconds) : 0;
    Log::info("PingGoogleUpdate real timout = {0} ping.time = {1} success = {2}", waitsLeft, time, success);
    Log::info("PingGoogleUpdate main responceCode = {0} error = {1}", success ? answered : unanswered,
              verdict(success));
    return success;
}

void fetchSite(const QString& site, glPingDelegate del)
{
    WebLoader::sendRequestGet(site, [del = std::move(del)](const WebReply& reply) {
        Log::info("pingGoogle load google page responceCode = {0} responceStr = {1}", reply.responceCode,
                  reply.respStr);
        del(reply.responceCode, verdict(reply.isSuccess()));
    });
}

// The parameters are taken by value because the coroutine can outlive the call that started it,
// and references would then dangle. The first good echo ends the probe, so later addresses are not
// asked.
Routine probe(QStringList addresses, QString site, glPingDelegate del)
{
    for (int i = 0; i < addresses.size(); ++i) {
        Log::info("PingGoogleUpdate main started i = {0} ip = {1}", i, addresses[i]);
        Pending<int> time;
        Network::instance().ping(addresses[i], echoTimeout, time.callback());
        if (judgeEcho(co_await time)) {
            Log::info("pingGoogle no Error");
            del(answered, WWWError::None);
            co_return;
        }
    }
    Log::info("PingGoogleUpdate main no answer");
    Log::info("pingGoogle error _error = {0} _responceCode = {1}", WWWError::InternetUnavailable, unanswered);
    if (site.isEmpty())
        del(unanswered, WWWError::InternetUnavailable);
    else
        fetchSite(site, del);
}

} // namespace

QString ServerConnector::url()
{
    return Quorvin::QuorvinServer::rootUrl();
}

bool ServerConnector::isInternetAvailable()
{
    return Quorvin::QuorvinServer::IsInternetAvailable();
}

void ServerConnector::pingGoogle(glPingDelegate del)
{
    Log::info("pingGoogle start");
    const QStringList addresses = BuildSettings::instance().texts("probe.addresses");
    const QString site = BuildSettings::instance().text("probe.site");
    if (!addresses.isEmpty() || !site.isEmpty()) {
        Session::instance().startRoutine(probe(addresses, site, std::move(del)));
        return;
    }
    // With nobody to ask, the device's own word has to do.
    const bool reachable = ServerEndpoint::instance().isReachable();
    del(reachable ? answered : unanswered, verdict(reachable));
}

bool ServerConnector::responceIsHtml(const QString& responceStr)
{
    return responceStr.contains("<!doctype html", Qt::CaseInsensitive) ||
           responceStr.contains("<html", Qt::CaseInsensitive);
}
