/*
 * Small text helpers for the server: strict number parsing, shortening, folding, Base64 and dates.
 * None keeps any state.
 */
#include "backend/Text.h"

#include <QDateTime>
#include <QString>

#include <charconv>

namespace backend {

std::optional<int> parseDecimal(std::string_view text)
{
    // from_chars would accept a minus sign, but it already refuses a plus sign and leading spaces.
    if (text.empty() || text.front() == '-')
        return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "2147483648" fails by the error code, and "12a" because parsing stops before the end. "007"
    // passes as 7.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::string shortened(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    constexpr std::string_view ellipsis = "…";
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The ellipsis takes 3 bytes, so maxBytes must be at least 3 whenever the text is too long.
    std::size_t length = maxBytes - ellipsis.size();
    // Steps back while the first byte to be dropped lies inside a character. Six two-byte letters
    // cut to 10 bytes start at length 7, step back to 6 and give three letters and the ellipsis, 9
    // bytes.
    while (length > 0 && continuesCharacter(text[length]))
        --length;
    return std::string(text.substr(0, length)).append(ellipsis);
}

std::string folded(std::string_view text)
{
    // Goes through QString so that letters beyond ASCII are lowered too. Malformed UTF-8 turns
    // into replacement characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().toLower().toStdString();
}

std::string base64(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::string utcText(std::int64_t seconds, const char* format)
{
    // The format is read as Latin-1. 86400 with "yyyy-MM-dd" gives "1970-01-02".
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QLatin1String(format)).toStdString();
}

} // namespace backend
