#pragma once

#include "engine/core/DateTime.h"

#include <QString>

#include <concepts>
#include <exception>
#include <initializer_list>

/// A value as text. Other types join `formatText` by declaring their own `toText` beside themselves.
QString toText(const QString& text);
QString toText(const char* text);
QString toText(QChar character);
QString toText(double number);
QString toText(float number);
QString toText(DateTime time);
QString toText(const std::exception& error);

template <std::integral Number>
QString toText(Number number)
{
    if constexpr (std::same_as<Number, bool>)
        return number ? "True" : "False";
    else
        return QString::number(number);
}

QString fillPlaceholders(const QString& pattern, std::initializer_list<QString> values);

/// Replaces {0}, {1}, … in one pass, so braces inside the values stay as they are.
template <class... Values>
QString formatText(const QString& pattern, const Values&... values)
{
    return fillPlaceholders(pattern, {toText(values)...});
}
