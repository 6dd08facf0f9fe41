#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace com::Vantrel {

inline constexpr std::string_view kJsonFence = "```json";
inline constexpr std::string_view kPlainFence = "```";

/// Throws when the file cannot be read, or is far larger than any that people write.
std::string ReadSourceFile(const std::filesystem::path& file);

/// Replaces the file. Throws when it cannot be written.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

/// Makes the folder when it is missing, and returns its path. Throws when `dataFolder` itself is missing.
std::filesystem::path MakeOutputFolder(const std::filesystem::path& dataFolder, const std::string& name);

void AppendLine(std::string& text, std::string_view line = {});

/// Lines end at "\r\n", "\r" or "\n".
std::vector<std::string_view> SplitLines(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace com::Vantrel
