/*
 * Turns values into text and puts them into numbered placeholders; formatText converts its
 * arguments with toText before fillPlaceholders sees them.
 */
#include "engine/core/Format.h"

QString toText(const QString& text)
{
    return text;
}

QString toText(const char* text)
{
    return text;
}

QString toText(QChar character)
{
    return character;
}

QString toText(double number)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0.3.
    return QString::number(number, 'g', 15);
}

QString toText(float number)
{
    return QString::number(number, 'g', 7);
}

QString toText(DateTime time)
{
    return time.toString();
}

QString toText(const std::exception& error)
{
    return error.what();
}

QString fillPlaceholders(const QString& pattern, std::initializer_list<QString> values)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A placeholder is exactly three characters, so its index is a single digit; {10}, or {2}
        // with two values, stays in the text as written.
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const int index = braced ? pattern[i + 1].digitValue() : -1;
        if (index >= 0 && index < int(values.size())) {
            result += values.begin()[index];
            // The loop's own step skips the third character.
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
