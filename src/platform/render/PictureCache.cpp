/*
 * Chooses how often a picture is halved for its size on the screen, and loads that copy within the
 * frame's load budget. `Get` answers from a cache, loads, or falls back on another copy when the
 * budget refuses. `BeginFrame` has to come first, as it sets the scale that the choice rests on,
 * and drops every copy when the window's own choice changes. `Preload` then spends leftover time
 * on copies at the window's choice.
 */
#include "platform/render/PictureCache.h"

#include "engine/draw/Sprite.h"
#include "engine/system/Log.h"
#include "platform/data/GameData.h"
#include "platform/pictures/PictureFiles.h"
#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

using engine::Sprite;

constexpr std::size_t kKeptBudgetBytes = 40 << 20;
constexpr std::size_t kPassingBudgetBytes = 12 << 20;
constexpr float kLargeArea = 300'000;
/// Roughly, on a slow machine.
constexpr std::chrono::nanoseconds kLoadTimePerByte{4};
/// A copy may be enlarged by this much before the next finer one is needed.
constexpr float kMostEnlargement = 1.1f;

float AreaOf(const Sprite* sprite) { return sprite->size.x * sprite->size.y; }
bool IsLarge(const Sprite& sprite) { return AreaOf(&sprite) >= kLargeArea; }

std::size_t BytesOf(const Sprite& sprite, int halvings) {
  // The product is shifted as a whole, as each halving quarters the pixels: 1000 by 500 halved
  // once is 2,000,000 >> 2, or 500,000 bytes.
  return sizeof(std::uint32_t) * static_cast<std::size_t>(AreaOf(&sprite)) >> 2 * halvings;
}

LoadBudget::Duration LoadTimeOf(const Sprite& sprite, int halvings) {
  return kLoadTimePerByte * BytesOf(sprite, halvings);
}

int HalvingsFor(float pixelsPerSpriteUnit) {
  int halvings = 0;
  while (halvings < kMostHalvings && pixelsPerSpriteUnit * (2 << halvings) <= kMostEnlargement) ++halvings;
  return halvings;
}

std::unique_ptr<Texture> LoadTexture(const Painter& painter, const std::filesystem::path& file) try {
  Owned<SDL_Surface> pixels = LoadSurface(file);
  BleedColors(*pixels);
  return painter.Prepare(std::move(pixels));
} catch (const std::runtime_error& failure) {
  engine::LogError("{}", failure.what());  // it was whole at the start; play goes on without it
  return nullptr;
}

}  // namespace

PictureCache::PictureCache(const Painter& painter, const GameData& data, LoadBudget& budget)
    : _painter(painter), _data(data), _budget(budget), _kept(kKeptBudgetBytes), _passing(kPassingBudgetBytes) {}

void PictureCache::BeginFrame(float pixelsPerUnit) {
  _pixelsPerUnit = pixelsPerUnit;
  // The initial -1 matches no choice, so the first frame starts over and fills the preload list.
  if (HalvingsFor(pixelsPerUnit) != _windowHalvings) StartOver(HalvingsFor(pixelsPerUnit));
}

const Texture* PictureCache::Get(const Sprite& sprite, float scale) {
  const int halvings = HalvingsOf(sprite, scale);
  if (const Copy* copy = CacheOf(sprite).Use({&sprite, halvings})) return copy->texture.get();
  return _budget.Admit(LoadTimeOf(sprite, halvings)) ? Load(sprite, halvings) : StandIn(sprite);
}

// A large picture keeps to its preloaded copy, however an animation scales it.
int PictureCache::HalvingsOf(const Sprite& sprite, float scale) const {
  return IsLarge(sprite) ? _windowHalvings : HalvingsFor(scale * _pixelsPerUnit);
}

void PictureCache::EndFrame() {
  _kept.EndFrame();
  _passing.EndFrame();
}

void PictureCache::Preload() {
  for (; !_toPreload.empty() && !_budget.IsSpent(); _toPreload.pop_back()) {
    const Sprite& sprite = *_toPreload.back();
    const Cache& cache = CacheOf(sprite);
    // A picture skipped here is still popped, and not tried again until `StartOver`; the return
    // below leaves it last for a later frame.
    if (cache.Contains({&sprite, _windowHalvings}) || !cache.HasRoomFor(BytesOf(sprite, _windowHalvings))) continue;
    if (!_budget.Admit(LoadTimeOf(sprite, _windowHalvings))) return;
    Load(sprite, _windowHalvings);
  }
}

void PictureCache::StartOver(int windowHalvings) {
  _windowHalvings = windowHalvings;
  _kept.Clear();
  _passing.Clear();
  _toPreload.clear();
  for (const auto& [name, sprite] : _data.sprites().all()) _toPreload.push_back(sprite.get());
  std::ranges::sort(_toPreload, {}, AreaOf);
}

PictureCache::Cache& PictureCache::CacheOf(const Sprite& sprite) {
  return IsLarge(sprite) && sprite.isWorthKeeping ? _kept : _passing;
}

const Texture* PictureCache::StandIn(const Sprite& sprite) {
  for (int halvings = 0; halvings <= kMostHalvings; ++halvings) {
    if (const Copy* copy = CacheOf(sprite).Use({&sprite, halvings})) return copy->texture.get();
  }
  // With no copy to show, the coarsest is loaded although the budget refused, so the frame may
  // overrun.
  return Load(sprite, kMostHalvings);
}

const Texture* PictureCache::Load(const Sprite& sprite, int halvings) {
  const std::filesystem::path file = PictureFile(_data.folder(), sprite.name, halvings);
  // A failed load is added too, without a texture, so that `Get` gives null from the cache instead
  // of reading the file again.
  return CacheOf(sprite)
      .Add({&sprite, halvings}, {_budget.Charge([&] { return LoadTexture(_painter, file); })})
      .texture.get();
}

}  // namespace platform
