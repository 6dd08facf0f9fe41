#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Returns when the bytes are on the disk. Throws a `std::system_error` otherwise.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// "save.json" and ".bak" give "save.json.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace engine
