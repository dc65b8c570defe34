#include "server/http/Masked.h"

#include <QRegularExpression>

QString Masked::url(const QString& url)
{
    static const QRegularExpression transferCode("/dumps/(?:client-version|download(?:/ts)?)/\\K.*");
    return QString(url).replace(transferCode, secret);
}

QString Masked::json(const QString& text)
{
    // The value is a text, even one that was cut off, or a number.
    static const QRegularExpression secretValue(
        R"re("\w*(?:password|token|code)"\s*:\s*\K(?:"(?:[^"\\]++|\\.)*+"?|\d+))re",
        QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(secretValue, secret);
}

QString Masked::body(const QString& url, const QString& text)
{
    return url.endsWith("/logs") || url.contains("/dumps/download/") ? secret : json(text);
}
