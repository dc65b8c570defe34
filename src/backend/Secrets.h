#pragma once

#include "backend/ServerOptions.h"

#include <string>
#include <string_view>

namespace backend {

/// Must have run before any other function of this file; may run any number of times.
void initSecrets();

inline constexpr std::string_view lettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Unpredictable values. The range includes both ends.
std::string randomText(std::size_t length, std::string_view alphabet = lettersAndDigits);
int randomNumber(int lowest, int highest);

/// Digests in lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
std::string hmacSha256Hex(std::string_view key, std::string_view message);

/// Compares in a time that does not depend on where the texts differ.
bool sameSecret(std::string_view first, std::string_view second);

/// Argon2id, with the salt and the parameters inside the returned text.
std::string hashPassword(std::string_view password, PasswordCost cost);
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace backend
