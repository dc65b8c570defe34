#pragma once

#include "backend/api/Reply.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace backend {

/// A JSON object from a client. Asking for a value that is missing or of the wrong kind refuses the call.
/// A null counts as missing.
class JsonBody {
public:
    static constexpr std::size_t usualLimit = 512 * 1024;
    /// An error report carries the app's log.
    static constexpr std::size_t reportLimit = std::size_t{4} << 20;

    explicit JsonBody(std::string_view text, std::size_t maxBytes = usualLimit);

    bool has(const std::string& key) const;
    const std::string& text(const std::string& key) const;
    int number(const std::string& key) const;
    bool flag(const std::string& key) const;
    /// A text or a whole number, as text.
    std::string identifier(const std::string& key) const;

    std::optional<std::string> optionalText(const std::string& key) const;
    std::optional<int> optionalNumber(const std::string& key) const;

private:
    const Json& valueOf(const std::string& key) const;

    Json _object;
};

} // namespace backend
