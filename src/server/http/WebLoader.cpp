/*
 * Builds, signs, sends and logs HTTP requests, and turns each raw reply into a WebReply. The verb
 * functions and sendFile() assemble an HttpRequest and pass it to send() together with an
 * interpreter, which decides what a missing or damaged reply looks like for that verb. send() sets
 * the timeout, has signRequest() add the signature and gives Http::send a callback that logs
 * before it answers the caller. Method, URL and signed data must be final before signing, since
 * the signature covers them. checkVersion() goes its own way: its request is unsigned and may go
 * to a different host.
 */
#include "server/http/WebLoader.h"

#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "platform/net/Network.h"
#include "server/http/Masked.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/Timeouts.h"
#include "server/http/WireJson.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

constexpr int badRequest = 400;
constexpr int requestTimeout = 408;
constexpr int randomPartLength = 10;
constexpr int longestDebugLine = 1024;
/// The debug lines give the time that was left in steps of this many seconds.
constexpr double debugTimeStep = 0.2;

/// Turns an exchange that did not time out into what the caller gets.
using Interpret = WebReply (*)(const HttpReply&);

WebReply interpretGetOrDelete(const HttpReply& reply)
{
    if (!reply.isWhole())
        return {badRequest, "NetworkError"};
    return {reply.status, reply.text(), reply.body};
}

// Unlike a GET, a POST that brought no whole reply yields status 0 and the transport's own error
// text. Both count as failures for WebReply::isSuccess(), but a caller that compares codes sees
// the difference.
WebReply interpretPost(const HttpReply& reply)
{
    return reply.isWhole() ? WebReply{reply.status, reply.text()} : WebReply{0, reply.error};
}

WebReply interpretPut(const HttpReply& reply)
{
    const QString digest = reply.header("Data-Hash");
    // The digest is compared just for statuses up to 201, and a reply without the header passes. A
    // 200 whose body hashes to something other than its "Data-Hash" becomes 400, yet its text and
    // bytes are still handed on.
    const bool isCorrupt =
        reply.status <= WebReply::created && !digest.isEmpty() && digest != Utils::CalculateMD5Hash(reply.body);
    return {reply.isWhole() && !isCorrupt ? reply.status : badRequest, reply.text(), reply.body};
}

void logUpload(const HttpReply& reply)
{
    if (reply.result == HttpResult::Timeout) {
        Log::info("execSendFile Timeout");
        return;
    }
    Log::info("execSendFile Access-Ok = {0}", reply.header("Access-Ok"));
    Log::info("execSendFile response {0}", Masked::json(reply.text()));
}

/// How the debug line of a verb begins.
QString debugLineStart(const QString& method)
{
    if (method == "GET")
        return "GET  url = ";
    if (method == "POST")
        return "POST  url = ";
    if (method == "PUT")
        return "PUT url = ";
    return "DELETE url = ";
}

void logExchange(const HttpRequest& request, const HttpReply& reply)
{
    const bool showsStatus = request.method == "PUT" || request.method == "DELETE";
    // With a timeout of 10 s and a reply after 3.5 s, 6.5 s are left, which makes 32.5 steps and
    // is logged as 33. The lower bound keeps a reply that overran its timeout from showing a
    // negative number.
    const int stepsLeft = std::max(0, int(std::ceil((request.timeout - reply.duration) / debugTimeStep)));
    QString line =
        debugLineStart(request.method) + formatText("{0} timeout = {1}", Masked::url(request.url), stepsLeft);
    if (showsStatus)
        line += formatText(" www.responseCode = {0}", reply.status);
    line += formatText(" www.isNetworkError = {0} www.isHttpError = {1}", !reply.isWhole(),
                       reply.result == HttpResult::ProtocolError);
    if (request.method != "DELETE")
        line += " responceData = " + Masked::body(request.url, reply.text());
    // The cut comes after the masking, so that the masking works on the whole text and not on a
    // truncated one.
    Log::write(LogType::Log, line.left(longestDebugLine));
}

void send(HttpRequest request, const QString& signedData, Interpret interpret, GetResponseData del)
{
    // A non-empty form marks an upload. The same test in the callback picks the log format.
    request.timeout = request.form.empty() ? Timeouts::request() : Timeouts::transfer();
    WebLoader::signRequest(request, signedData);
    // The request is copied into the callback because logging needs its method, URL and timeout
    // after this function has returned.
    Http::send(request, [request, interpret, del = std::move(del)](const HttpReply& reply) {
        if (request.form.empty())
            logExchange(request, reply);
        else
            logUpload(reply);
        if (del)
            del(reply.result == HttpResult::Timeout ? WebReply{requestTimeout, "Timeout"} : interpret(reply));
    });
}

void sendJson(const QString& method, const QString& url, const WireJson::Json& param, Interpret interpret,
              GetResponseData del)
{
    // One string serves as both the signed data and the body. Since it is pure ASCII, toLatin1()
    // loses nothing and the bytes sent match the text that was signed; plain write() could let
    // through letters that Latin-1 lacks.
    const QString body = param.is_null() ? "{}" : WireJson::writeAscii(param);
    send({.method = method, .url = url, .headers = {{"Content-Type", "application/json"}}, .body = body.toLatin1()},
         body, interpret, std::move(del));
}

// Without a brace, indexOf() gives -1 and mid(-1) keeps the whole text, which then holds no
// version member. Such a reply, like broken JSON, ends in an empty version and lets the app run.
bool acceptsThisVersion(const QString& reply)
{
    // The service may print notices ahead of its answer.
    const QString version = WireJson::textOrEmpty(WireJson::parse(reply.mid(reply.indexOf('{'))), "version");
    if (version.isEmpty())
        return true;
    Log::info("min ver = {0}", version);
    return Utils::isCurrnetVersionHighOrEqualThen(version);
}

} // namespace

void WebLoader::sendRequestGet(const QString& url, GetResponseData del)
{
    send({.method = "GET", .url = url}, {}, interpretGetOrDelete, std::move(del));
}

void WebLoader::sendRequestPost(const QString& url, const WireJson::Json& param, GetResponseData del)
{
    sendJson("POST", url, param, interpretPost, std::move(del));
}

void WebLoader::sendRequestPut(const QString& url, const WireJson::Json& param, GetResponseData del)
{
    sendJson("PUT", url, param, interpretPut, std::move(del));
}

void WebLoader::sendRequestDelete(const QString& url, GetResponseData del)
{
    send({.method = "DELETE", .url = url}, {}, interpretGetOrDelete, std::move(del));
}

void WebLoader::sendFile(const QString& url, const QByteArray& bddata,
                         const std::vector<std::pair<QString, QString>>& aditionalData, GetResponseData del)
{
    HttpRequest request{.method = "POST", .url = url, .form = {{"dump", bddata, "save.gz"}}};
    // The digest of the file is followed by the field values in the order given, and the result is
    // hashed again. For a file digest D and the values "7" and "en" this is the MD5 of D + "7en",
    // so reordering the fields changes the hash. That hash is also what the signature covers in
    // place of the form body.
    QString hashed = Utils::CalculateMD5Hash(bddata);
    for (const auto& [name, value] : aditionalData) {
        request.form.push_back({name, value.toUtf8()});
        hashed += value;
    }
    const QString dataHash = Utils::CalculateMD5Hash(hashed);
    request.headers.emplace_back("Data-Hash", dataHash);
    send(std::move(request), dataHash, interpretPost, std::move(del));
}

void WebLoader::signRequest(HttpRequest& request, const QString& data)
{
    const QString random = Utils::GetRandomString(randomPartLength);
    const QString& key = ServerEndpoint::instance().signatureKey();
    request.headers.emplace_back("Access-Rnd", random);
    // The parts are joined without separators: for a GET with the random part R and the URL U, the
    // signed text is R + "GET" + U. The random part must be the one sent in "Access-Rnd", or the
    // hash cannot be reproduced from the request.
    request.headers.emplace_back("Access-Hash",
                                 Utils::CalculateHMACSHA256Hash(random + request.method + request.url + data, key));
    Log::info("strForSign = {0} sign = {1}",
              random + request.method + Masked::url(request.url) + Masked::body(request.url, data), Masked::secret);
}

void WebLoader::checkVersion(checkVersionDel del)
{
    const QString host = BuildSettings::instance().text("server.versionHost");
    // The configured host is bare and needs a scheme, whereas rootUrl() already carries one.
    // Reachability is then tested for the host of the URL that was chosen.
    const QString url = (host.isEmpty() ? ServerEndpoint::instance().rootUrl() : "http://" + host) + "/service.php";
    if (!Network::instance().isReachable(QUrl(url).host()))
        return;
    Http::send({.method = "POST",
                .url = url,
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                .body = "action=get_minversion_english_game",
                .timeout = Timeouts::request()},
               [del = std::move(del)](const HttpReply& reply) { del(acceptsThisVersion(reply.text())); });
}
