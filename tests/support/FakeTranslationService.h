#pragma once

#include "support/FakeHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

/// The cloud translator's other end, on loopback: `app.settings << service.settings();`
class FakeTranslationService : public FakeHttpServer {
public:
    static constexpr auto path = "/language/translate/v2";
    static constexpr auto key = "secret-translation-key";

    QByteArray settings() const { return json({{"translation", QJsonObject{{"url", url() + path}, {"key", key}}}}); }

    /// From now on every text is found to be in `language`, and translates as `items`.
    void knows(const QString& language, const QStringList& items)
    {
        QJsonArray translations;
        for (const QString& item : items)
            translations.append(QJsonObject{{"translatedText", item}});
        QJsonArray detections;
        detections.append(QJsonArray{QJsonObject{{"language", language}, {"isReliable", false}, {"confidence", 1}}});
        answer(reply(200, json({{"data", QJsonObject{{"translations", translations}, {"detections", detections}}}})));
    }

    QJsonObject lastBody() const { return QJsonDocument::fromJson(requests().at(requests().size() - 1).body).object(); }

private:
    static QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }
};
