#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// data/ beside the running program, or the installed one of its prefix.
std::filesystem::path DataFolder();

/// Where the player's files live, or why they can live nowhere.
struct UserFolderOrWhy {
  std::optional<std::filesystem::path> folder;
  std::string whyNone;  ///< empty when there is a folder
};

/// Made if need be.
UserFolderOrWhy UserFolder();

}  // namespace platform
