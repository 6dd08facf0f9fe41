/*
 * Reads files from the data folder and looks up pictures and sounds by name. Each parsed file gets
 * a reference to this object, through which its nodes resolve the names they contain. The Find
 * methods return an empty reference for an unknown name, so that a node can refuse it with its own
 * path, while Picture throws by itself.
 */
#include "scene/assets/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/draw/SpriteLibrary.h"
#include "engine/system/Audio.h"

namespace com::Vantrel {

Assets::Assets(std::filesystem::path folder, const engine::SpriteLibrary& sprites)
    : _folder(std::move(folder)), _sprites(sprites) {
  // File needs `_folder`, so the palette is read in the body, after the initializer list has set
  // it.
  _palette = File("palette.json").As<Palette>();
}

Palette Assets::PaletteOrPlain(const std::filesystem::path& folder) {
  try {
    const engine::SpriteLibrary none;
    // A palette holds only colours, so an empty sprite library is enough. The result is copied out
    // before the temporary Assets is destroyed.
    return Assets(folder, none).palette();
  } catch (const AssetError&) {
    constexpr Color kBlack{0, 0, 0};
    constexpr Color kGrey{0.4f, 0.4f, 0.4f};
    Palette plain;
    // Grey goes to every field first, so a colour without a line of its own below is still visible
    // on white.
    engine::ForEachField<Palette>([&](std::string_view, auto field) { plain.*field = kGrey; });
    plain.ink = kBlack;
    plain.cream = plain.white = engine::kWhite;
    return plain;
  }
}

AssetNode Assets::File(const std::string& path) const {
  const std::ifstream file(_folder / path);
  if (!file) throw AssetError(path + ": is missing or cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return AssetNode::Parse(text.str(), path, *this);
}

AssetNode Assets::Tuning(std::string_view name) const { return File(fmt::format("tuning/{}.json", name)); }

SpriteRef Assets::Picture(std::string_view name) const {
  SpriteRef picture = FindPicture(name);
  if (!picture) throw AssetError(fmt::format("art/{}: there is no such picture", name));
  return picture;
}

SpriteRef Assets::FindPicture(std::string_view name) const { return _sprites.Find(name); }

engine::SoundRef Assets::FindSound(const std::string& name) const {
  const auto file = _folder / "sounds" / (name + ".wav");
  std::error_code ignored;
  // With an error code the check returns false instead of throwing, so a path that cannot be
  // examined counts as no sound.
  if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
  return std::make_shared<const engine::Sound>(name, file);
}

}  // namespace com::Vantrel
