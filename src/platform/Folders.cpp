#include "platform/Folders.h"

#include <memory>

#include <SDL.h>

namespace platform {
namespace {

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

std::optional<std::filesystem::path> UserFolder() { return TakePath(SDL_GetPrefPath("", "snugload")); }

}  // namespace platform
