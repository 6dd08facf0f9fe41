#pragma once

#include <filesystem>

#include "engine/draw/SpriteLibrary.h"
#include "platform/data/Typeface.h"

namespace platform {

/// The pictures, the sounds and the font of a data folder. It needs no window.
class GameData final {
 public:
  /// Checks every one of their files, and throws a `std::runtime_error` that names the first bad one.
  explicit GameData(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return _folder; }
  const engine::SpriteLibrary& sprites() const { return _sprites; }
  const Typeface& font() const { return _font; }

 private:
  std::filesystem::path _folder;
  engine::SpriteLibrary _sprites;
  Typeface _font;
};

}  // namespace platform
