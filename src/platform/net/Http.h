#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<QString, QString>>;

/// One part of a multipart form: a file when it has a file name, else a plain field.
struct FormPart {
    QString name;
    QByteArray content;
    QString fileName;
};

/// What to send. It has either a raw body or a form.
struct HttpRequest {
    QString method = "GET";
    /// Complete and already escaped.
    QString url;
    HttpHeaders headers;
    QByteArray body;
    std::vector<FormPart> form;
    /// Real seconds for the whole exchange.
    double timeout = 10;
};

/// How an exchange ended. A `ProtocolError` is a whole reply with a status of 400 or more.
enum class HttpResult { Success, ProtocolError, ConnectionError, DataProcessingError, Timeout };

QString toText(HttpResult result);

/// What came back.
struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 when none arrived.
    int status = 0;
    HttpHeaders headers;
    /// Empty unless the reply is whole.
    QByteArray body;
    /// Why there is no whole reply. It never quotes the path or the query.
    QString error;
    /// Real seconds that the exchange took.
    double duration = 0;

    bool isWhole() const { return result == HttpResult::Success || result == HttpResult::ProtocolError; }
    /// Empty when the header is absent; the name's case does not matter.
    QString header(const QString& name) const;
    QString text() const { return QString::fromUtf8(body); }
};

/// The HTTP client. Certificates are verified; redirects are not followed, since a request may hold secrets.
namespace Http {

/// Returns at once. `done`, which may be empty, runs once on the main thread unless the scene ends first.
void send(HttpRequest request, std::function<void(HttpReply)> done);

} // namespace Http
