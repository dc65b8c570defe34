#pragma once

#include <QString>

/// What a label shows. A plain string is shown letter for letter; only `rich` has its tags read.
struct Text {
    /// Stands for a literal "<" inside markup. It is a noncharacter, so no honest text holds it.
    static constexpr QChar escapedBracket{0xFDD0};

    Text() = default;
    Text(QString value) : value(std::move(value)) {}
    Text(const char* value) : value(value) {}

    QString value;
    bool isRich = false;
};

/// Text with <b>, <i>, <color=#RRGGBBAA> and <size=N> tags. Whatever a learner, a peer or a server wrote must pass
/// through `escapeMarkup` on its way in.
inline Text rich(QString markup)
{
    Text text(std::move(markup));
    text.isRich = true;
    return text;
}

/// Keeps the length, so character positions stay as they are.
inline QString escapeMarkup(QString text)
{
    return text.replace('<', Text::escapedBracket);
}
