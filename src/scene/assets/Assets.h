#pragma once

#include <filesystem>
#include <string_view>

#include "scene/assets/AssetNode.h"
#include "scene/assets/Palette.h"

namespace engine {
class SpriteLibrary;
}

namespace com::Vantrel {

/// The game's data folder. Whatever is missing or malformed is refused with an `AssetError`.
class Assets {
 public:
  Assets(std::filesystem::path folder, const engine::SpriteLibrary& sprites);
  Assets(const Assets&) = delete;

  const std::filesystem::path& folder() const { return _folder; }
  const Palette& palette() const { return _palette; }
  /// For what must draw even when the data is damaged: the folder's palette, or else plain black and grey on white.
  static Palette PaletteOrPlain(const std::filesystem::path& folder);

  /// A JSON file, by its path within the folder.
  AssetNode File(const std::string& path) const;
  /// The file tuning/NAME.json.
  AssetNode Tuning(std::string_view name) const;

  SpriteRef Picture(std::string_view name) const;
  SpriteRef FindPicture(std::string_view name) const;
  engine::SoundRef FindSound(const std::string& name) const;

 private:
  std::filesystem::path _folder;
  const engine::SpriteLibrary& _sprites;
  Palette _palette;
};

}  // namespace com::Vantrel
