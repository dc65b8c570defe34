#include "backend/api/Signature.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace backend {
namespace {

constexpr std::size_t sha256Block = 64;
constexpr std::size_t sha256Size = 32;

/// SHA-256 of `parts`, one after another. The digest is looked up once: OpenSSL's own HMAC looks it up by name each
/// time, which costs more than hashing a usual call.
std::array<unsigned char, sha256Size> sha256Of(std::span<const std::string_view> parts)
{
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, sha256Size> digest{};
    unsigned int length = 0;
    bool done = sha256 && context && EVP_DigestInit_ex(context.get(), sha256, nullptr) == 1;
    for (const std::string_view part : parts)
        done = done && EVP_DigestUpdate(context.get(), part.data(), part.size()) == 1;
    done = done && EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1 && length == digest.size();
    if (!done)
        throw std::runtime_error("SHA-256 is not available");
    return digest;
}

template <std::size_t size>
std::string_view asText(const std::array<unsigned char, size>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// HMAC-SHA256 of `parts`, one after another, in lower-case hexadecimal.
std::string macOf(std::string_view key, std::span<const std::string_view> parts)
{
    std::array<unsigned char, sha256Block> block{};
    if (key.size() > block.size())
        std::ranges::copy(sha256Of(std::array{key}), block.begin());
    else
        std::ranges::copy(key, block.begin());
    std::array<unsigned char, sha256Block> inner{};
    std::array<unsigned char, sha256Block> outer{};
    for (std::size_t index = 0; index < block.size(); ++index) {
        inner[index] = block[index] ^ 0x36;
        outer[index] = block[index] ^ 0x5C;
    }
    std::vector<std::string_view> message{asText(inner)};
    message.insert(message.end(), parts.begin(), parts.end());
    const auto innerDigest = sha256Of(message);
    const auto mac = sha256Of(std::array{asText(outer), asText(innerDigest)});
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : mac) {
        hex += hexDigits[byte >> 4];
        hex += hexDigits[byte & 0xF];
    }
    return hex;
}

/// Eight bytes at a time, as bodies run to megabytes.
bool isAscii(std::string_view text)
{
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (; at + sizeof seen <= text.size(); at += sizeof seen) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < text.size(); ++at)
        seen |= static_cast<unsigned char>(text[at]);
    return (seen & highBits) == 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// How many bytes the well-formed UTF-8 sequence at the start of `bytes` takes, or 0 when it is not one: overlong
/// forms, surrogates, code points past U+10FFFF and cut sequences are not.
std::size_t sequenceLength(std::string_view bytes)
{
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = lead == 0xE0 ? 0xA0 : lowest;
        highest = lead == 0xED ? 0x9F : highest;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : lowest;
        highest = lead == 0xF4 ? 0x8F : highest;
    }
    if (length == 0 || bytes.size() < length || at(1) < lowest || at(1) > highest)
        return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if (!isContinuation(at(index)))
            return 0;
    }
    return length;
}

/// Apps sign text as ASCII, with a question mark for each UTF-16 unit outside it: one for a character of up to
/// three bytes, two for one of four, which UTF-16 writes as a pair. A byte that is not part of a well-formed
/// character reads as one replacement character, and so as one question mark; a byte order mark at the very start is
/// not part of the text. Neither is ever longer than its bytes, so the text is rewritten where it lies, and runs of
/// ASCII, the bulk of any body, stay as they are.
std::string asAscii(std::string text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const auto isAsciiByte = [](char byte) { return (byte & 0x80) == 0; };
    std::size_t from = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    if (from == 0 && isAscii(text))
        return text;
    std::size_t to = 0;
    while (from < text.size()) {
        const auto outside =
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), isAsciiByte);
        const auto plain = static_cast<std::size_t>(outside - text.begin()) - from;
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(from), plain,
                    text.begin() + static_cast<std::ptrdiff_t>(to));
        from += plain;
        to += plain;
        if (from == text.size())
            break;
        const std::size_t length = sequenceLength(std::string_view(text).substr(from));
        const std::size_t marks = length == 4 ? 2 : 1;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(to), marks, '?');
        from += std::max<std::size_t>(length, 1);
        to += marks;
    }
    text.resize(to);
    return text;
}

} // namespace

std::string signatureOf(std::string_view key, std::string_view random, std::string_view method, std::string_view url,
                        std::string_view payload)
{
    const std::string asciiKey = asAscii(std::string(key));
    // The usual body is ASCII already, and is signed where it lies.
    if (isAscii(random) && isAscii(method) && isAscii(url) && isAscii(payload))
        return macOf(asciiKey, std::array{random, method, url, payload});
    std::string message;
    message.reserve(random.size() + method.size() + url.size() + payload.size());
    message.append(random).append(method).append(url).append(payload);
    const std::string ascii = asAscii(std::move(message));
    return macOf(asciiKey, std::array{std::string_view(ascii)});
}

} // namespace backend
