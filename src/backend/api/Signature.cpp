#include "backend/api/Signature.h"

#include "backend/Secrets.h"

#include <QString>

namespace backend {
namespace {

/// Apps sign ASCII: each UTF-16 unit outside it counts as one question mark.
std::string asAscii(std::string_view utf8)
{
    constexpr char16_t lastAscii = 0x7F;
    std::string ascii;
    ascii.reserve(utf8.size());
    for (const QChar unit : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
        ascii += unit.unicode() <= lastAscii ? unit.toLatin1() : '?';
    return ascii;
}

} // namespace

std::string signatureOf(std::string_view key, std::string_view random, std::string_view method, std::string_view url,
                        std::string_view payload)
{
    return hmacSha256Hex(asAscii(key), asAscii(std::string(random).append(method).append(url).append(payload)));
}

} // namespace backend
