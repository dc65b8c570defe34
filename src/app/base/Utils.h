#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

#include <QString>

/// Small shared functions: time texts, versions, hashes and random values.
namespace Utils {

DateTime localTime();
/// Both count from 1970-01-01 00:00 on the date's own clock, without any zone conversion.
DateTime ConvertFromUnixTimestamp(double seconds);
qint64 ConvertToUnixTimestamp(DateTime date);

/// "01:02" for an hour and two minutes.
QString secondsToHM(double seconds);
/// "2:05"; whole hours are dropped.
QString secondsToMS(double seconds);
/// The chosen parts of "01:02:03.4".
QString secondsToHMSdS(double milliseconds, bool h, bool m, bool s, bool ds);

/// a × 1,000,000 + b × 1,000 + c for "a.b.c"; -1 for anything else.
int versionIndex(const QString& v);
int versionMajorMinorIndex(const QString& v);
/// Whether `v` is readable and at least the app's version.
bool isVersionGreat(const QString& v);
/// An unreadable minimum lets the app pass.
bool isCurrnetVersionHighOrEqualThen(const QString& min);
bool isCurrnetMajorMinorVersionHighOrEqualThen(const QString& min);
/// Compares dotted versions of any length by their numeric parts.
bool Smaller(const QString& version1, const QString& version2);

/// Lower-case hexadecimal.
QString CalculateMD5Hash(const QString& input);
QString CalculateMD5Hash(const QByteArray& input);
/// Characters outside ASCII are hashed as question marks, in the text and in the key.
QString CalculateHMACSHA256Hash(const QString& signatureString, const QString& secretKey);
QString deviceHash();

/// From `min` up to but not including `max`.
int RandomValue(int min, int max);
/// Lower-case letters and digits.
QString GetRandomString(int length);

template <class Sequence>
void Shuffle(Sequence& items)
{
    Random::shuffle(items);
}

/// Creates or replaces `to`, whole or not at all. Throws on failure.
void copyFile(const QString& from, const QString& to);

} // namespace Utils
