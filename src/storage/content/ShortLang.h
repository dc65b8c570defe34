#pragma once

#include <QString>

#include <optional>

/// The interface languages. A member's name is its code.
enum class ShortLang { en = 0, es = 1, ru = 2, pt = 3 };

QString toText(ShortLang language);
/// The language with exactly that code.
std::optional<ShortLang> parseShortLang(const QString& code);
