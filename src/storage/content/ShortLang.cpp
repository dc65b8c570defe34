/*
 * Converts between an interface language and its two-letter code through one table.
 */
#include "storage/content/ShortLang.h"

#include <algorithm>
#include <array>

namespace {

// The order must follow the values of ShortLang, because both functions use the position as the
// value.
constexpr std::array<QStringView, 4> Codes{u"en", u"es", u"ru", u"pt"};

} // namespace

QString toText(ShortLang language)
{
    return Codes.at(static_cast<size_t>(language)).toString();
}

std::optional<ShortLang> parseShortLang(const QString& code)
{
    // The match is exact: "EN" and "en-US" give nothing.
    const auto found = std::ranges::find(Codes, QStringView(code));
    if (found == Codes.end())
        return std::nullopt;
    return static_cast<ShortLang>(found - Codes.begin());
}
