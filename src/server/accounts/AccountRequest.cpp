/*
 * Runs one signed exchange with the account server and sorts its outcome. `MakeRequest` gives up
 * at once when the server is out of reach; otherwise it has the request built and signed, waits
 * for the reply without blocking, and tells apart a broken transfer, a refusal and a success. A
 * refusal is looked for in the reply's JSON first and in the HTTP status second, since only the
 * former is the account server's own word.
 */
#include "server/accounts/AccountRequest.h"

#include "app/base/QuorvinExtensions.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "server/accounts/QuorvinServer.h"
#include "server/http/Masked.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/Timeouts.h"
#include "server/http/WebLoader.h"
#include "server/http/WireJson.h"

#include <nlohmann/json.hpp>

namespace Quorvin {

namespace {

constexpr int statusOk = 200;
constexpr int firstRedirectStatus = 300;

QString methodWord(RequestType type)
{
    // Indexed by the enumerator's value, so the words must keep the order of `RequestType`.
    static constexpr const char* words[] = {"GET", "POST", "PUT", "DELETE"};
    return words[int(type)];
}

/// Returns the form's "Data-Hash", which covers the files only.
QString attachForm(HttpRequest& http, const Request& request)
{
    QString dataHash;
    for (const Body& file : request.Bodies) {
        http.form.push_back({file.FieldName, file.BodyBytes, file.FileName});
        dataHash += Utils::CalculateMD5Hash(file.BodyBytes);
    }
    // One file sends its own MD5; two files A and B send the MD5 of MD5(A) followed by MD5(B).
    // Without files the hash is an empty text.
    if (request.Bodies.size() > 1)
        dataHash = QuorvinExtensions::MD5(dataHash);
    for (const auto& [name, value] : request.AddictionalData)
        http.form.push_back({name, value.toUtf8()});
    http.headers.emplace_back("Data-Hash", dataHash);
    return dataHash;
}

HttpRequest prepare(const Request& request)
{
    HttpRequest http{.method = methodWord(request.RequestType), .url = request.Query};
    const bool carriesSave = request.UploadFile || request.DownloadFile;
    // A time-out set by the caller wins over both usual ones.
    http.timeout = request.timeout.value_or(carriesSave ? Timeouts::transfer() : Timeouts::request());
    if (request.UploadFile) {
        // The argument is evaluated before the call, so the form and its "Data-Hash" header are in
        // place when the signing starts. An upload is signed over that hash, not over the form's
        // bytes.
        WebLoader::signRequest(http, attachForm(http, request));
    } else {
        http.body = request.Body.toUtf8();
        http.headers.emplace_back("Content-Type", "application/json");
        // The signature covers the same text that was just encoded as the body; a change to one
        // must reach the other.
        WebLoader::signRequest(http, request.Body);
    }
    if (QuorvinServer::isTest() && BuildSettings::instance().flag("server.accessTest"))
        http.headers.emplace_back("Access-Test", "yes");
    return http;
}

void logHeaders(const HttpReply& reply)
{
    for (const auto& [name, value] : reply.headers) {
        // HTTP header names ignore case, so "set-cookie" must be masked too.
        const bool isSecret = name.compare("Set-Cookie", Qt::CaseInsensitive) == 0;
        Log::info("GetResponseHeaders | {0} | {1}", name, isSecret ? Masked::secret : value);
    }
}

/// The refusal in a whole reply, if it is one.
std::optional<ServerError> refusalIn(const HttpReply& reply)
{
    const WireJson::Json body = WireJson::parse(reply.text());
    ServerError error{
        .Name = WireJson::textOrEmpty(body, "error"),
        .Message = WireJson::textOrEmpty(body, "message"),
        .Code = WireJson::integerOrZero(body, "code"),
        .Status = WireJson::integerOrZero(body, "status"),
        .Type = WireJson::textOrEmpty(body, "type"),
    };
    // The body's status counts even when HTTP reports success: a reply of 200 that holds "status":
    // 404 is a refusal with `Status` 404. A missing status reads as 0 and decides nothing.
    if (error.Status != 0 && error.Status != statusOk)
        return error;
    if (reply.status < firstRedirectStatus)
        return std::nullopt;
    // `Status` is the server's own word. A proxy's 404 must not read as "this account has no cloud save".
    return ServerError{.Name = "HTTP " + QString::number(reply.status),
                       .Message = toText(HttpResult::ProtocolError),
                       .Code = reply.status};
}

} // namespace

Routine MakeRequest(Request request, std::function<void(const QByteArray&)> success,
                    std::function<void(const ServerError&)> error)
{
    if (!ServerEndpoint::instance().isReachable()) {
        Log::info("MakeRequest | No internet, break");
        error({.Message = "No internet", .Code = QuorvinServer::noInternetCode});
        co_return;
    }

    // Lives in the coroutine's frame, and so outlasts the wait.
    Pending<HttpReply> pending;
    Http::send(prepare(request), pending.callback());
    const HttpReply reply = co_await pending;
    if (QuorvinServer::isTest())
        logHeaders(reply);

    if (!reply.isWhole()) {
        error({.Name = reply.error, .Message = toText(reply.result), .Code = reply.status});
    } else if (const std::optional<ServerError> refusal = refusalIn(reply)) {
        Log::error("MakeRequest | {0}\n{1}", request.Query, QuorvinExtensions::ParseServerError(*refusal));
        error(*refusal);
    } else {
        // A downloaded file is no text to log; other replies are masked first.
        if (!request.DownloadFile)
            Log::info("QuorvinServer | {0} | {1}:\n{2}", reply.status, request.Query, Masked::json(reply.text()));
        success(reply.body);
    }
}

} // namespace Quorvin
