#include "server/http/Crypt.h"

#include "engine/core/Error.h"
#include "platform/BuildSettings.h"

namespace {

constexpr int markerLength = 6;

QByteArray Key()
{
    return BuildSettings::instance().text("scrambler.key").toUtf8();
}

} // namespace

qint64 Crypt::DecodeL(const QString& text)
{
    const QString plain = Decode(text);
    bool isNumber = false;
    const qint64 value = plain.size() > markerLength ? plain.chopped(markerLength).toLongLong(&isNumber) : 0;
    if (!isNumber)
        throw Error("The scrambled text holds no number");
    return value;
}

QString Crypt::Decode(const QString& text)
{
    const auto bytes = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw Error("The scrambled text is not Base64");
    return QString::fromUtf8(Encode(*bytes, Key()));
}

QString Crypt::EncodeL(qint64 value)
{
    return Encode(QString::number(value) + BuildSettings::instance().text("scrambler.marker"));
}

QString Crypt::Encode(const QString& text)
{
    return QString::fromLatin1(Encode(text.toUtf8(), Key()).toBase64());
}

QByteArray Crypt::Encode(QByteArray bytes, const QByteArray& key)
{
    if (key.isEmpty())
        throw Error("The build has no scrambling key");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return bytes;
}
