/*
 * Turns ticks into calendar fields and back, leaving the calendar's rules to QDateTime. Computed
 * values pass through fromTicks, which clamps them to the valid range, and toQt and fromQt are the
 * way to Qt and back. Readings are labelled UTC throughout, so no zone rule can move them.
 */
#include "engine/core/DateTime.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t lastTick = 3'155'378'975'999'999'999;
const QDate firstDay(1, 1, 1);

} // namespace

// UTC skips no hour, so 02:30 stays 02:30 even on a night when the device's clocks jump over it.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(fromQt(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC)))
{
}

DateTime DateTime::fromTicks(std::int64_t ticks)
{
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
    return result;
}

DateTime DateTime::fromQt(const QDateTime& reading)
{
    // The days are clamped before they are multiplied, so the product cannot overflow. An invalid
    // date counts as day 0. 01:00 on the second day gives 864,000,000,000 + 36,000,000,000 ticks.
    const std::int64_t days = std::clamp<std::int64_t>(firstDay.daysTo(reading.date()), 0, //
                                                       lastTick / TimeSpan::ticksPerDay);
    return fromTicks(days * TimeSpan::ticksPerDay +
                     reading.time().msecsSinceStartOfDay() * TimeSpan::ticksPerMillisecond);
}

std::optional<DateTime> DateTime::parse(const QString& text, const QString& format)
{
    // Read as UTC: the device's zone may lack the hour that the text names.
    const QDateTime reading = QDateTime::fromString(text + " Z", format + " t");
    return reading.isValid() ? std::optional(fromQt(reading)) : std::nullopt;
}

int DateTime::year() const
{
    return toQt().date().year();
}

int DateTime::month() const
{
    return toQt().date().month();
}

int DateTime::day() const
{
    return toQt().date().day();
}

int DateTime::hour() const
{
    return int(_ticks / TimeSpan::ticksPerHour % 24);
}

int DateTime::minute() const
{
    return int(_ticks / TimeSpan::ticksPerMinute % 60);
}

int DateTime::second() const
{
    return int(_ticks / TimeSpan::ticksPerSecond % 60);
}

DateTime DateTime::date() const
{
    return fromTicks(_ticks - timeOfDay().ticks);
}

DateTime DateTime::addSeconds(double seconds) const
{
    // The clamp keeps the step within what llround can return, and the sum of two such values
    // still fits 64 bits; fromTicks then brings it back into range.
    const double step = std::clamp(seconds * TimeSpan::ticksPerSecond, -double(lastTick), double(lastTick));
    return fromTicks(_ticks + std::llround(step));
}

DateTime DateTime::addYears(int years) const
{
    // 29 February moves to 28 February when the target year has no leap day. Ticks below a
    // millisecond are lost in toQt.
    return fromQt(toQt().addYears(years));
}

QDateTime DateTime::toQt() const
{
    return {firstDay.addDays(_ticks / TimeSpan::ticksPerDay),
            QTime::fromMSecsSinceStartOfDay(int(timeOfDay().ticks / TimeSpan::ticksPerMillisecond)), Qt::UTC};
}

QString DateTime::toString(const QString& format) const
{
    return toQt().toString(format);
}

QString DateTime::toString() const
{
    return QLocale::system().toString(toQt().date(), QLocale::ShortFormat) + toString(" HH:mm:ss");
}
