/*
 * Sends HTTP requests on the network thread and reports one reply for each on the main thread.
 * Http::send refuses what is not a web address and passes the rest to `exchange`, which starts the
 * request and lets three events compete to end it: Qt finishing it, the body growing too large,
 * and the time-out. They share one Completion, which takes the first result and ignores the
 * others. The outcome is worked out from both Qt's error and the HTTP status.
 */
#include "platform/net/Http.h"

#include "platform/net/Completion.h"
#include "platform/net/NetworkThread.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr int firstErrorStatus = 400;
constexpr qint64 largestReplyBytes = 64 << 20;

// Makes the manager on first use and keeps it as a child of `home`, so later requests share it and
// it is deleted with `home`. Call it on the thread that `home` lives on, as Qt requires of parent
// and child.
QNetworkAccessManager& managerOf(QObject& home)
{
    auto* manager = home.findChild<QNetworkAccessManager*>({}, Qt::FindDirectChildrenOnly);
    return manager ? *manager : *new QNetworkAccessManager(&home);
}

QHttpMultiPart* makeForm(const std::vector<FormPart>& parts)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart& part : parts) {
        QHttpPart field;
        QString disposition = "form-data; name=\"" + part.name + '"';
        if (!part.fileName.isEmpty())
            disposition += "; filename=\"" + part.fileName + '"';
        field.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        if (!part.fileName.isEmpty())
            field.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        field.setBody(part.content);
        form->append(field);
    }
    return form;
}

QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& description)
{
    QNetworkRequest request{QUrl(description.url)};
    // Redirects are not followed: a 302 reaches the caller as a success with its status and
    // headers.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : description.headers)
        request.setRawHeader(name.toLatin1(), value.toLatin1());

    const QByteArray method = description.method.toLatin1();
    // A form takes precedence; the body is ignored when both are given.
    if (description.form.empty()) {
        return description.body.isEmpty() ? manager.sendCustomRequest(request, method)
                                          : manager.sendCustomRequest(request, method, description.body);
    }
    QHttpMultiPart* form = makeForm(description.form);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, form);
    // Qt reads the form while sending, so it must live as long as the reply; as its child it is
    // deleted along with it.
    form->setParent(reply);
    return reply;
}

// Tells apart a failed connection, a refusal by the server and an unusable answer. A 404 is a
// ProtocolError, while a connection lost after a 200 is a ConnectionError, although a status had
// arrived.
HttpResult resultOf(QNetworkReply::NetworkError error, int status)
{
    // Qt numbers the failures of the connection and the proxy below those that stand for a status.
    if (status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
        return HttpResult::ConnectionError;
    if (status >= firstErrorStatus)
        return HttpResult::ProtocolError;
    // What remains has a status below 400 and an error that is not one of the connection.
    return error == QNetworkReply::NoError ? HttpResult::Success : HttpResult::DataProcessingError;
}

/// Qt now and then finishes a reply whose connection closed early as though it were whole.
bool isCutShort(const QNetworkReply& source, qint64 received)
{
    // A compressed body is counted before Qt unpacks it.
    if (source.hasRawHeader("Content-Encoding"))
        return false;
    bool announced = false;
    const qint64 length = source.header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // An announced 1000 bytes with 400 received is cut short. Without a Content-Length, nothing
    // can be compared and the reply passes.
    return announced && received < length;
}

HttpReply read(QNetworkReply& source)
{
    HttpReply reply;
    reply.status = source.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.result = resultOf(source.error(), reply.status);
    for (const auto& [name, value] : source.rawHeaderPairs())
        reply.headers.emplace_back(QString::fromLatin1(name), QString::fromLatin1(value));
    if (!reply.isWhole()) {
        // The full address may carry private data in its path or query, so the message keeps just
        // the host.
        reply.error = source.errorString().replace(source.url().toString(), source.url().host());
        return reply;
    }
    reply.body = source.readAll();
    if (isCutShort(source, reply.body.size())) {
        reply.result = HttpResult::ConnectionError;
        // Part of a body must not pass for a whole one, so it is discarded together with the
        // success.
        reply.body.clear();
        reply.error = "The reply was cut short";
    }
    return reply;
}

// Runs on the thread of `home` and returns as soon as the request is under way. The reply object
// is the context of both connections and of the timer, so none of them can fire once it is
// deleted.
void exchange(QObject& home, const HttpRequest& request, const std::shared_ptr<Completion<HttpReply>>& completion)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    QNetworkReply* source = start(managerOf(home), request);
    // May run more than once, for instance when aborting after a time-out makes Qt report the end
    // as well; the Completion drops the second result. The stopwatch is copied with its starting
    // time, so the duration runs from the start of the request.
    const auto finish = [source, completion, stopwatch](HttpReply reply) {
        reply.duration = std::chrono::duration<double>(std::chrono::milliseconds(stopwatch.elapsed())).count();
        completion->deliver(std::move(reply));
        // Deleting a reply also aborts it.
        source->deleteLater();
    };

    QObject::connect(source, &QNetworkReply::finished, source, [source, finish] { finish(read(*source)); });
    QObject::connect(source, &QNetworkReply::readyRead, source, [source, finish] {
        // Nothing is read before the end, so the bytes available are the whole body so far. The
        // limit is 64 * 1,048,576 = 67,108,864 bytes.
        if (source->bytesAvailable() > largestReplyBytes)
            finish({.result = HttpResult::DataProcessingError, .error = "The reply is too large"});
    });
    // Rounds up, so that a tiny time-out such as 0.0002 seconds becomes 1 ms instead of 0.
    const auto limit = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(request.timeout));
    QTimer::singleShot(limit, Qt::PreciseTimer, source,
                       [finish] { finish({.result = HttpResult::Timeout, .error = "Request timeout"}); });
}

} // namespace

QString toText(HttpResult result)
{
    // Indexed by the enum's value, so the names must stay in the order of HttpResult.
    static constexpr const char* names[] = {"Success", "ProtocolError", "ConnectionError", "DataProcessingError",
                                            "Timeout"};
    return names[int(result)];
}

// Names are compared without regard to case, as HTTP demands. The first match wins if a header is
// repeated, and a missing one gives an empty string.
QString HttpReply::header(const QString& name) const
{
    for (const auto& [candidate, value] : headers) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void Http::send(HttpRequest request, std::function<void(HttpReply)> done)
{
    auto completion = std::make_shared<Completion<HttpReply>>(std::move(done));
    // Qt would as readily open a local file.
    if (!request.url.startsWith("http://") && !request.url.startsWith("https://")) {
        // Goes through the Completion as well, so the caller gets this failure in the same way as
        // a reply from the network.
        completion->deliver({.error = "Not a web address"});
        return;
    }
    // The job owns the request and shares the Completion, since both are needed after this
    // function has returned.
    NetworkThread::instance().run(
        [request = std::move(request), completion](QObject& home) { exchange(home, request, completion); });
}
