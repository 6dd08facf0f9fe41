/*
 * Builds a sprite library from the picture index of a data folder. `LoadSprites` reads and
 * validates the whole index first, then checks the PNG of each entry at every halving, and last
 * gives the sprite a mask over its smallest copy. No picture is decoded until a mask is first
 * asked for an alpha.
 */
#include "platform/pictures/PictureFiles.h"

#include <nlohmann/json.hpp>

#include "engine/draw/Sprite.h"
#include "platform/data/FileChecks.h"
#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec2i;

/// Reads the smallest copy, at the first press: it is fine enough for a finger and decodes in no time.
class AlphaMask {
 public:
  explicit AlphaMask(fs::path file) : _file(std::move(file)) {}

  float operator()(Vec2 point) {
    // A failed load leaves `_pixels` null, so the next press tries the file again.
    if (!_pixels && !Load()) return 1;
    const Vec2i size = SizeOf(*_pixels);
    // `point` is a fraction of the picture with y up, but row 0 is the top. In a 64 by 32 copy,
    // (0.5, 0.75) gives pixel (32, 8), and (1, 0) gives (64, 32), which is clamped to (63, 31).
    const Vec2i pixel = glm::clamp(Vec2i(Vec2(point.x, 1 - point.y) * Vec2(size)), Vec2i(0), size - 1);
    return AlphaOf(RowOf(*_pixels, pixel.y)[pixel.x]) / 255.0f;
  }

 private:
  bool Load() try {
    _pixels = LoadSurface(_file);
    return true;
  } catch (const std::runtime_error&) {
    return false;  // gone since the start: the whole rectangle takes presses
  }

  fs::path _file;
  std::shared_ptr<const SDL_Surface> _pixels;
};

engine::Sprite ReadEntry(const std::string& name, const nlohmann::json& entry) {
  const auto [width, height] = entry.at("size").get<std::array<float, 2>>();
  const auto [left, bottom, right, top] = entry.at("slice").get<std::array<float, 4>>();
  return {.name = name,
          .size = {width, height},
          .slice = {left, bottom, right, top},
          // The title's pictures, however large, are never seen again once play has begun.
          .isWorthKeeping = !entry.value("title", false)};
}

// Opposite borders must fit side by side: a slice of 10, 4, 10, 4 needs a size of at least 20 by
// 8.
bool IsPlausible(const engine::Sprite& sprite) {
  const Vec2 borders(sprite.slice.x + sprite.slice.z, sprite.slice.y + sprite.slice.w);
  return glm::all(glm::greaterThanEqual(sprite.slice, engine::Vec4(0))) &&
         glm::all(glm::greaterThanEqual(sprite.size, glm::max(borders, Vec2(1))));
}

std::vector<engine::Sprite> ReadIndex(const fs::path& file) try {
  const auto entries = nlohmann::json::parse(ReadOrThrow(file)).get<nlohmann::json::object_t>();
  std::vector<engine::Sprite> sprites;
  for (const auto& [name, entry] : entries) sprites.push_back(ReadEntry(name, entry));
  if (sprites.empty() || !std::ranges::all_of(sprites, IsPlausible)) ThrowDamaged(file);
  return sprites;
} catch (const nlohmann::json::exception&) {
  // Reached for malformed JSON, and also when `ReadEntry` meets a missing key, a wrong type or too
  // short an array.
  ThrowDamaged(file);
}

}  // namespace

// The number in the name is the divisor, not the count of halvings: `ship` halved twice is
// `ship.4.png`.
fs::path PictureFile(const fs::path& dataFolder, std::string_view name, int halvings) {
  return dataFolder / "art" /
         (halvings == 0 ? fmt::format("{}.png", name) : fmt::format("{}.{}.png", name, 1 << halvings));
}

engine::SpriteLibrary LoadSprites(const fs::path& dataFolder) {
  engine::SpriteLibrary::Sprites sprites;
  for (engine::Sprite& sprite : ReadIndex(dataFolder / "art" / "index.json")) {
    for (int halvings = 0; halvings <= kMostHalvings; ++halvings)
      CheckPng(PictureFile(dataFolder, sprite.name, halvings));
    sprite.alphaAt = AlphaMask(PictureFile(dataFolder, sprite.name, kMostHalvings));
    sprites[sprite.name] = std::make_shared<const engine::Sprite>(sprite);
  }
  return engine::SpriteLibrary(std::move(sprites));
}

}  // namespace platform
