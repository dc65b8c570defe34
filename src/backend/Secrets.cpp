/*
 * Wraps libsodium and Qt's hashing for the server's random values, digests and password hashes.
 * libsodium supplies the randomness, the constant-time comparison and Argon2id, and Qt supplies
 * MD5, SHA-256 and HMAC. Texts come in as views, and results go out as strings of their own.
 */
#include "backend/Secrets.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace backend {
namespace {

// The smallest Argon2id setting commonly recommended: the server also runs inside the app, where memory counts.
constexpr unsigned long long standardPasses = 2;
// 19 MiB, given in bytes as libsodium expects.
constexpr std::size_t standardMemory = std::size_t{19} << 20;

// Copies nothing, so the result is valid only while the viewed bytes are. Use it within one
// expression.
QByteArray viewOf(std::string_view bytes)
{
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string digestHex(std::string_view bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(viewOf(bytes), algorithm).toHex().toStdString();
}

} // namespace

void initSecrets()
{
    // sodium_init yields 1 when it has already run, so only a negative value is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start libsodium");
}

std::string randomText(std::size_t length, std::string_view alphabet)
{
    std::string text(length, ' ');
    // Picks one byte at a time, so the alphabet must be single-byte characters, and it must not be
    // empty. randombytes_uniform avoids the bias that a plain remainder would bring.
    for (char& character : text)
        character = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

int randomNumber(int lowest, int highest)
{
    // For 1 to 6 the bound is 6, which draws 0 to 5 and gives 1 to 6. Needs lowest <= highest and
    // a span that fits an int.
    return lowest + static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(highest - lowest + 1)));
}

std::string md5Hex(std::string_view bytes)
{
    return digestHex(bytes, QCryptographicHash::Md5);
}

std::string sha256Hex(std::string_view bytes)
{
    return digestHex(bytes, QCryptographicHash::Sha256);
}

std::string hmacSha256Hex(std::string_view key, std::string_view message)
{
    // Qt takes the message first and the key second, the reverse of this function's order.
    return QMessageAuthenticationCode::hash(viewOf(message), viewOf(key), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool sameSecret(std::string_view first, std::string_view second)
{
    // sodium_memcmp reads the same number of bytes from both, so the sizes must be compared first.
    return first.size() == second.size() && sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string hashPassword(std::string_view password, PasswordCost cost)
{
    const bool cheap = cost == PasswordCost::Cheap;
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    // Fails when the memory for the hash cannot be had, which is thrown so that no empty hash is
    // ever returned.
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : standardPasses,
                                   cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : standardMemory) != 0)
        throw std::runtime_error("Not enough memory to hash a password");
    // The buffer holds a zero-terminated text, so the string ends there and leaves out the
    // padding.
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password)
{
    // The passes and memory are read from the hash itself, so hashes made at either cost can be
    // checked without naming it.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace backend
