#include "platform/translation/CloudTranslator.h"

#include "engine/core/Format.h"
#include "engine/scene/MainThread.h"
#include "platform/BuildSettings.h"
#include "platform/net/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

namespace {

/// Far more than a translation of any text the app sends; a longer reply would only keep the learner waiting while it
/// is laid out.
constexpr qsizetype longestTranslation = 5000;

/// Cuts the items to `longestTranslation` characters in all, between two of them or between two letters, and marks the
/// cut with an ellipsis.
void shorten(QStringList& items)
{
    qsizetype room = longestTranslation;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].size() <= room) {
            room -= items[i].size();
            continue;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, items[i]);
        letters.setPosition(room);
        if (!letters.isAtBoundary())
            letters.toPreviousBoundary();
        items[i] = items[i].left(std::max<qsizetype>(0, letters.position())) + u'…';
        items.erase(items.begin() + i + 1, items.end());
        return;
    }
}

/// The service's own message is left out: errors end up in logs, and it may quote the key.
QString describeFailure(const HttpReply& reply)
{
    return reply.isWhole() ? formatText("The translation service answered {0}", reply.status) : reply.error;
}

} // namespace

CloudTranslator::CloudTranslator()
    : _url(BuildSettings::instance().text("translation.url")),
      _key(BuildSettings::instance().text("translation.key")),
      _timeout(BuildSettings::instance().value("timeouts.request").toDouble())
{
    if (_url.endsWith(u'/'))
        _url.chop(1);
}

void CloudTranslator::Translate(const TranslateRequest& request, std::function<void(const TranslateReply&)> onSuccess,
                                OnError onError)
{
    const QJsonObject body{{"q", request.q},
                           {"source", request.source},
                           {"target", request.target},
                           {"format", request.format},
                           {"model", request.model}};
    const auto read = [onSuccess = std::move(onSuccess)](const QJsonObject& data) {
        TranslateReply reply;
        for (const QJsonValue item : data["translations"].toArray()) {
            if (!item["translatedText"].isString())
                return false;
            reply.translations << item["translatedText"].toString();
        }
        if (reply.translations.isEmpty())
            return false;
        shorten(reply.translations);
        onSuccess(reply);
        return true;
    };
    instance().post({}, body, read, std::move(onError));
}

void CloudTranslator::DetectLanguage(const DetectRequest& request, std::function<void(const DetectReply&)> onSuccess,
                                     OnError onError)
{
    const auto read = [onSuccess = std::move(onSuccess)](const QJsonObject& data) {
        const QString language = data["detections"][0][0]["language"].toString();
        if (language.isEmpty())
            return false;
        onSuccess({language});
        return true;
    };
    instance().post("/detect", {{"q", request.q}}, read, std::move(onError));
}

void CloudTranslator::post(const QString& path, const QJsonObject& body, Reader read, OnError onError) const
{
    const auto fail = [onError = std::move(onError)](const QString& reason) {
        if (onError)
            onError(reason);
    };
    if (_url.isEmpty()) {
        MainThread::post([fail] { fail("No translation service is set up"); });
        return;
    }

    HttpRequest request;
    request.method = "POST";
    request.url = _url + path;
    // In a header the key stays out of every address that gets logged on the way.
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"X-Goog-Api-Key", _key}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.timeout = _timeout;
    Http::send(std::move(request), [read = std::move(read), fail](const HttpReply& reply) {
        if (reply.result != HttpResult::Success)
            fail(describeFailure(reply));
        else if (!read(QJsonDocument::fromJson(reply.body).object().value("data").toObject()))
            fail("The translation service's reply cannot be read");
    });
}
