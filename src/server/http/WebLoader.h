#pragma once

#include "platform/net/Http.h"

#include <nlohmann/json_fwd.hpp>

/// The outcome of a request to the game server.
struct WebReply {
    static constexpr int created = 201;
    static constexpr int noContent = 204;

    /// The HTTP status or a substitute: 408 for a time-out, 400 or 0 when no whole reply arrived.
    int responceCode = 0;
    /// The reply text or an error text.
    QString respStr;
    QByteArray data;

    bool isSuccess(int highestStatus = created) const { return responceCode > 0 && responceCode <= highestStatus; }
};

using GetResponseData = std::function<void(const WebReply&)>;
using checkVersionDel = std::function<void(bool mayRun)>;

/// The signed HTTP layer. A URL is complete and escaped. Every call returns at once; its callback may be empty, and
/// runs later on the main thread.
namespace WebLoader {

void sendRequestGet(const QString& url, GetResponseData del);
/// A null `param` is sent as the empty object.
void sendRequestPost(const QString& url, const nlohmann::ordered_json& param, GetResponseData del);
/// A reply that does not match its "Data-Hash" header arrives with status 400.
void sendRequestPut(const QString& url, const nlohmann::ordered_json& param, GetResponseData del);
void sendRequestDelete(const QString& url, GetResponseData del);
/// Posts a packed save and text fields as a form.
void sendFile(const QString& url, const QByteArray& bddata,
              const std::vector<std::pair<QString, QString>>& aditionalData, GetResponseData del);

/// Adds "Access-Rnd" and "Access-Hash", which covers the method, the URL and `data`.
void signRequest(HttpRequest& request, const QString& data);

/// Asks the minimum-version service whether this app may run; any failure counts as yes. An offline device gets no
/// answer.
void checkVersion(checkVersionDel del);

} // namespace WebLoader
