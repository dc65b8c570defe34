#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The value of a text made of decimal digits only, when it fits an `int`.
std::optional<int> parseDecimal(std::string_view text);

/// UTF-8 text of at most `maxBytes`. A longer one is cut between characters and ends in an ellipsis.
std::string shortened(std::string_view text, std::size_t maxBytes);

/// UTF-8 text in lower case and without white space around it: the form in which typed names are compared.
std::string folded(std::string_view text);

std::string base64(std::string_view bytes);

/// Seconds since 1970 as UTC text, in a `QDateTime` format.
std::string utcText(std::int64_t seconds, const char* format);

} // namespace backend
