#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// data/ beside the running program, or the installed one of its prefix.
std::filesystem::path DataFolder();

/// Where the player's files live, made if need be. Nothing when it cannot be made, and then `whyNone` says why.
std::optional<std::filesystem::path> UserFolder(std::string& whyNone);

}  // namespace platform
