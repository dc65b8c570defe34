/*
 * Gathers stateless helpers for time texts, versions, hashes, random strings and file copies. Most
 * version checks go through `indexOf`, which packs three numbers into one int and gives -1 for an
 * unreadable text, and the callers differ in what they make of that -1. `Smaller` uses Qt's
 * version type instead and so is not bound to three parts.
 */
#include "app/base/Utils.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVersionNumber>

#include <cmath>
#include <limits>

namespace Utils {
namespace {

DateTime unixEpoch()
{
    return {1970, 1, 1};
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

int indexOf(const QString& version, bool withPatch)
{
    // At most nine digits a part, so that neither the conversion nor the sum below can overflow 64
    // bits.
    static const QRegularExpression dotted(R"(^\s*([0-9]{1,9})\.([0-9]{1,9})\.([0-9]{1,9})\s*$)");
    const auto parts = dotted.match(version);
    if (!parts.hasMatch())
        return -1;
    // "2.15.3" becomes 2,015,003, or 2,015,000 without the patch. The order holds only while the
    // second and third parts stay below 1000.
    const qint64 index = parts.captured(1).toLongLong() * 1'000'000 + parts.captured(2).toLongLong() * 1'000 +
                         (withPatch ? parts.captured(3).toLongLong() : 0);
    // "2148.0.0" would give 2,148,000,000, which no int holds, so it counts as unreadable.
    return index <= std::numeric_limits<int>::max() ? int(index) : -1;
}

bool reaches(int current, int minimum)
{
    // An unreadable version on either side passes, so a malformed text does not shut the app out.
    return current < 0 || minimum < 0 || current >= minimum;
}

QByteArray asciiBytes(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes += character.unicode() < 0x80 ? character.toLatin1() : '?';
    return bytes;
}

} // namespace

DateTime localTime()
{
    return Clock::now();
}

DateTime ConvertFromUnixTimestamp(double seconds)
{
    return unixEpoch().addSeconds(seconds);
}

qint64 ConvertToUnixTimestamp(DateTime date)
{
    return date.ticks() / TimeSpan::ticksPerSecond - unixEpoch().ticks() / TimeSpan::ticksPerSecond;
}

QString secondsToHM(double seconds)
{
    const auto minutes = qint64(seconds / 60);
    // Hours do not wrap at a day and spare seconds are cut off: 90,059 seconds are 1500 whole
    // minutes and give "25:00".
    return twoDigits(minutes / 60) + ':' + twoDigits(minutes % 60);
}

QString secondsToMS(double seconds)
{
    const auto whole = qint64(seconds);
    return QString::number(whole / 60 % 60) + ':' + twoDigits(whole % 60);
}

QString secondsToHMSdS(double milliseconds, bool h, bool m, bool s, bool ds)
{
    // 3,723,450 milliseconds give "01:02:03.4" with all parts. Without `h` the hour is dropped,
    // not added to the minutes, which leaves "02:03.4".
    const auto whole = qint64(milliseconds / 1000);
    QStringList parts;
    if (h)
        parts << twoDigits(whole / 3600);
    if (m)
        parts << twoDigits(whole / 60 % 60);
    if (s)
        parts << twoDigits(whole % 60);
    return parts.join(':') + (ds ? '.' + QString::number(qint64(milliseconds) % 1000 / 100) : QString());
}

int versionIndex(const QString& v)
{
    return indexOf(v, true);
}

int versionMajorMinorIndex(const QString& v)
{
    return indexOf(v, false);
}

bool isVersionGreat(const QString& v)
{
    const int current = versionIndex(Application::version());
    // An unreadable `v` is -1 and so falls below any readable current version, which needs no test
    // of its own.
    return current >= 0 && versionIndex(v) >= current;
}

bool isCurrnetVersionHighOrEqualThen(const QString& min)
{
    return reaches(versionIndex(Application::version()), versionIndex(min));
}

bool isCurrnetMajorMinorVersionHighOrEqualThen(const QString& min)
{
    return reaches(versionMajorMinorIndex(Application::version()), versionMajorMinorIndex(min));
}

bool Smaller(const QString& version1, const QString& version2)
{
    // The parts compare as numbers, so "1.9" is smaller than "1.10", which a text comparison would
    // reverse.
    const int order =
        QVersionNumber::compare(QVersionNumber::fromString(version1), QVersionNumber::fromString(version2));
    Log::info(order < 0    ? "Utils | Smaller | version2 is greater"
              : order == 0 ? "Utils | Smaller | versions are equal"
                           : "Utils | Smaller | version1 is greater");
    return order < 0;
}

QString CalculateMD5Hash(const QString& input)
{
    return CalculateMD5Hash(input.toUtf8());
}

QString CalculateMD5Hash(const QByteArray& input)
{
    return QCryptographicHash::hash(input, QCryptographicHash::Md5).toHex();
}

QString CalculateHMACSHA256Hash(const QString& signatureString, const QString& secretKey)
{
    return QMessageAuthenticationCode::hash(asciiBytes(signatureString), asciiBytes(secretKey),
                                            QCryptographicHash::Sha256)
        .toHex();
}

QString deviceHash()
{
    using namespace Application;
    // A change in one of these four values, or in their order, gives the device another hash.
    return CalculateMD5Hash(deviceModel() + processorType() + QString::number(systemMemoryMegabytes()) +
                            deviceUniqueIdentifier());
}

int RandomValue(int min, int max)
{
    return Random::range(min, max);
}

QString GetRandomString(int length)
{
    const QLatin1String alphabet("abcdefghijklmnopqrstuvwxyz0123456789");
    QString result;
    // The upper bound is exclusive, so the alphabet's size reaches its last character and never
    // passes it. A length of 0 or less gives an empty text.
    while (result.size() < length)
        result += alphabet[RandomValue(0, int(alphabet.size()))];
    return result;
}

void copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    // Tests the error and not the size, so an empty source is copied as an empty file while a
    // failed open or read throws.
    if (source.error() != QFile::NoError)
        throw Error("Cannot read " + from + ": " + source.errorString());
    // Writes go to a temporary file that takes the name only on `commit`. A throw before that
    // discards it and leaves an existing `to` as it was.
    QSaveFile target(to);
    // Left to `commit`, a flush that fails on a full disk goes unnoticed and a cut-off file takes the name.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.flush() ||
        !target.commit())
        throw Error("Cannot write " + to + ": " + target.errorString());
}

} // namespace Utils
