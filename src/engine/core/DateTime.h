#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

class QDateTime;

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    double totalSeconds() const { return double(ticks) / ticksPerSecond; }
    double totalMinutes() const { return double(ticks) / ticksPerMinute; }
    double totalHours() const { return double(ticks) / ticksPerHour; }
    double totalDays() const { return double(ticks) / ticksPerDay; }
    /// Whole days, cut toward zero.
    int days() const { return int(ticks / ticksPerDay); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A wall-clock reading without a zone: ticks since 0001-01-01 00:00, held within the years 1 to 9999.
/// The default value, tick 0, means "unset".
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime fromTicks(std::int64_t ticks);
    /// Takes the reading as it stands, whatever its zone.
    static DateTime fromQt(const QDateTime& reading);
    /// `format` is written as for QDateTime.
    static std::optional<DateTime> parse(const QString& text, const QString& format);

    std::int64_t ticks() const { return _ticks; }
    bool isSet() const { return _ticks != 0; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// Midnight at the start of this day.
    DateTime date() const;
    TimeSpan timeOfDay() const { return {_ticks % TimeSpan::ticksPerDay}; }

    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const { return addSeconds(minutes * 60); }
    DateTime addHours(double hours) const { return addMinutes(hours * 60); }
    DateTime addDays(double days) const { return addHours(days * 24); }
    DateTime addYears(int years) const;

    /// The same reading, labelled as UTC so that no zone rule can shift it.
    QDateTime toQt() const;
    QString toString(const QString& format) const;
    /// Date and time as the device's locale writes them.
    QString toString() const;

    TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};
