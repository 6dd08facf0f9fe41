#include "platform/Folders.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>

namespace platform {
namespace {

/// Of the game's folder in the player's data folder.
constexpr const char* kFolderName = "snugload";

std::optional<std::filesystem::path> TakePath(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
  if (!text) return std::nullopt;
  return text;
}

}  // namespace

std::filesystem::path DataFolder() {
  const std::filesystem::path programFolder = TakePath(SDL_GetBasePath()).value_or("");
  const auto beside = programFolder / "data";
  const auto installed = (programFolder / SNUGLOAD_INSTALLED_DATA).lexically_normal();
  std::error_code ignored;
  return is_directory(installed, ignored) && !exists(beside / "art", ignored) ? installed : beside;
}

UserFolderOrWhy UserFolder() {
  // SDL ends it with a separator, which would show in what the player is told.
  if (auto folder = TakePath(SDL_GetPrefPath("", kFolderName))) return {.folder = folder->parent_path()};
  // SDL's error is in its own words: these are the game's, for where SDL looks.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (!dataHome && !home) return {.whyNone = "there is no home folder to keep it in"};
  const std::filesystem::path folder =
      (dataHome ? std::filesystem::path(dataHome) : std::filesystem::path(home) / ".local/share") / kFolderName;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  return {.whyNone =
              fmt::format("{} cannot be made ({})", folder.string(), failure ? failure.message() : SDL_GetError())};
}

}  // namespace platform
