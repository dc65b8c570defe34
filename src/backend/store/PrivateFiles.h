#pragma once

#include <filesystem>
#include <string_view>

namespace backend {

/// Makes the folder, open to its owner only. One that exists is left as it is.
void makePrivateFolder(const std::filesystem::path& folder);

/// Writes a file that only its owner can read. It appears whole or not at all.
void writePrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace backend
