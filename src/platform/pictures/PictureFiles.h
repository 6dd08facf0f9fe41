#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/SpriteLibrary.h"

namespace platform {

/// The build renders each picture at its own size, and halved up to this many times.
inline constexpr int kMostHalvings = 2;

std::filesystem::path PictureFile(const std::filesystem::path& dataFolder, std::string_view name, int halvings);

/// Reads the index of the pictures and checks their files, without decoding any and without a window.
/// Throws a `std::runtime_error` that names a missing or damaged file.
engine::SpriteLibrary LoadSprites(const std::filesystem::path& dataFolder);

}  // namespace platform
