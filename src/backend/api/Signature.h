#pragma once

#include <string>
#include <string_view>

namespace backend {

/// The "Access-Hash" of a request. `payload` is its body, or the "Data-Hash" of an upload.
std::string signatureOf(std::string_view key, std::string_view random, std::string_view method, std::string_view url,
                        std::string_view payload);

} // namespace backend
