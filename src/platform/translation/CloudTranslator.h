#pragma once

#include "engine/scene/Shared.h"

#include <QStringList>

#include <functional>
#include <vector>

class QJsonObject;

/// A text to translate, between two-letter language codes.
struct TranslateRequest {
    QString q;
    QString source;
    QString target;
    QString format = "text";
    QString model = "nmt";
};

/// The `translatedText` of each item of a reply; there is at least one. A very long reply is cut, and then ends in "…".
struct TranslateReply {
    QStringList translations;

    /// All items in lower case, with nothing between them.
    QString joinedLowerCase() const { return translations.join(QString()).toLower(); }
};

/// A text whose language is wanted.
struct DetectRequest {
    QString q;
};

/// The service's first guess.
struct DetectReply {
    QString language;
};

/// A client of version 2 of the Cloud Translation REST interface, at the settings "translation.url" and
/// "translation.key". Without an address every request fails and nothing is sent.
///
/// Exactly one of the two callbacks runs, on the main thread and never before the call has returned.
class CloudTranslator : public Shared<CloudTranslator> {
public:
    using OnError = std::function<void(const QString&)>;

    CloudTranslator();

    /// Reads the settings ahead of the first request.
    static void Init() { instance(); }
    static void Translate(const TranslateRequest& request, std::function<void(const TranslateReply&)> onSuccess,
                          OnError onError = {});
    static void DetectLanguage(const DetectRequest& request, std::function<void(const DetectReply&)> onSuccess,
                               OnError onError = {});

private:
    /// Is given the reply's "data", and answers whether that made sense.
    using Reader = std::function<bool(const QJsonObject&)>;

    void post(const QString& path, const QJsonObject& body, Reader read, OnError onError) const;

    QString _url;
    QString _key;
    double _timeout;
};
