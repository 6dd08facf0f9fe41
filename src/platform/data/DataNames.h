#pragma once

#include <filesystem>

namespace platform {

// What both of the game's windows are called and drawn with, named once so that the two cannot drift apart.

inline constexpr const char* kGameTitle = "Snugload";

std::filesystem::path FontFile(const std::filesystem::path& dataFolder);
/// The window's icon, at the size that suits it.
std::filesystem::path IconFile(const std::filesystem::path& dataFolder);

}  // namespace platform
