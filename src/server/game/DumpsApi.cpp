/*
 * Checks, downloads and uploads saves on the server. The operations with a code put it into the
 * path as one escaped segment and refuse a code that cannot be one before sending. Both downloads
 * share downloadCall and downloadHandler and hand over raw bytes with the HTTP status, while the
 * version check and the upload read JSON through GameCall::deliver. These operations ask for a
 * network but not for a server user.
 */
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "server/game/GameCall.h"
#include "server/http/WireJson.h"
#include "storage/records/JsonValue.h"

#include <QUrl>

#include <nlohmann/json.hpp>

using WireJson::Json;

namespace {

constexpr int nothingSent = -1;

// A slash in the code must not start a new segment: "a/b" becomes "a%2Fb". The escaped bytes are
// plain ASCII, so fromLatin1 loses nothing.
QString pathSegment(const QString& code)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}

// After false the callback has had its error already, so the caller just returns. The network is
// checked first: an empty code gives InternetUnavailable offline and WrongData online.
bool mayStartWithCode(const GameCall& call, const QString& code)
{
    if (!call.mayStart(GameCall::Needs::Network))
        return false;
    // No escaping makes a path segment of these.
    const bool isSegment = !code.isEmpty() && code != "." && code != "..";
    if (!isSegment)
        call.finish(WWWError::WrongData);
    return isSegment;
}

// Wraps the three-argument callback so that GameCall can fail it with the status fixed here. An
// empty del has to stay empty: a wrapper around it would look callable and throw
// std::bad_function_call when run.
GameCall downloadCall(const QString& path, int status, const saveLoadDelegate& del)
{
    const auto fail = [status, del](WWWError error) { del(status, {}, error); };
    return {"loadFileSave", path, del ? requestResultDel(fail) : nullptr};
}

/// `place` is what the debug line says of the URL.
GetResponseData downloadHandler(const QString& path, const QString& place, const saveLoadDelegate& del)
{
    return [path, place, del](const WebReply& reply) {
        Log::info("loadFileSave responceCode = {0}{1} bdata.Length = {2}", reply.responceCode, place,
                  reply.data.size());
        // The first call was bound to -1, so a new one carries the real status. A 409 thus reaches
        // the caller as 409, with ServerError when the probe finds the internet working.
        if (!reply.isSuccess())
            downloadCall(path, reply.responceCode, del).failAfterProbe();
        else if (del)
            del(reply.responceCode, reply.data, WWWError::None);
    };
}

} // namespace

void ServerConnector::checkVersionOfSave(const QString& code, getSaveVersionDelegate del)
{
    const GameCall call("checkVersionOfSave", "/dumps/client-version/" + pathSegment(code), del);
    if (!mayStartWithCode(call, code))
        return;
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        call.deliver(reply, del, [](const QString& text) {
            const Json dump = WireJson::parse(text);
            return dump.contains("client_version") ? JsonValue::toString(dump.at("client_version"))
                                                   : throw WrongShape();
        });
    });
}

void ServerConnector::loadFileSave(const QString& code, const QString& deviceHash, saveLoadDelegate del)
{
    const QString path = "/dumps/download/" + pathSegment(code);
    const GameCall call = downloadCall(path, nothingSent, del);
    if (mayStartWithCode(call, code))
        WebLoader::sendRequestPut(call.url(), {{"device_hash", deviceHash.toStdString()}},
                                  downloadHandler(path, {}, del));
}

void ServerConnector::loadFileSaveTS(const QString& code, saveLoadDelegate del)
{
    const QString path = "/dumps/download/ts/" + pathSegment(code);
    const GameCall call = downloadCall(path, nothingSent, del);
    if (mayStartWithCode(call, code))
        WebLoader::sendRequestGet(call.url(), downloadHandler(path, " relUrl = " + call.describe(), del));
}

void ServerConnector::uploadFileSave(const QString& deviceHash, const QByteArray& bddata, saveUploadDelegate del)
{
    const GameCall call("uploadFileSave", "/dumps/upload/" + GameCall::ownId(), del);
    if (!call.mayStart(GameCall::Needs::Network))
        return;
    WebLoader::sendFile(call.url(), bddata, {{"client_version", Application::version()}, {"device_hash", deviceHash}},
                        [call, del](const WebReply& reply) {
                            Log::info("uploadFileSave relUrl = {0}", call.describe(reply));
                            call.deliver(reply, del, [](const QString& text) {
                                const Json receipt = WireJson::parse(text);
                                return receipt.is_object() ? receipt : Json();
                            });
                        });
}
