#include "platform/render/GlyphCache.h"

#include <ranges>

#include "platform/data/Typeface.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr std::size_t kBudgetBytes = 3 << 20;
constexpr std::array kSizes{24, 34, 48, 68, 96, 136, 192, 272};
constexpr float kLeastShrink = 1.35f;

int SizeFor(float pixelSize) {
  return *std::find_if(kSizes.begin(), kSizes.end() - 1, [&](int size) { return size >= pixelSize * kLeastShrink; });
}

}  // namespace

GlyphCache::GlyphCache(const Painter& painter, const Typeface& font, LoadBudget& budget)
    : _painter(painter), _font(font), _budget(budget), _cache(kBudgetBytes) {}

const GlyphCache::Entry& GlyphCache::Get(engine::Glyph glyph, float pixelSize) {
  const Key key = KeyOf(glyph, SizeFor(pixelSize));
  const Entry* entry = _cache.Use(key);
  if (!entry && _budget.IsSpent()) entry = StandIn(glyph);
  return entry ? *entry : _cache.Add(key, _budget.Charge([&] { return Render(key); }));
}

// A glyph is drawn at one of a few sizes, whole pixels of which round the font's measures, and has its outline and a
// clear margin of two pixels around it. At the least size that is within a few pixels of that size.
engine::Rect GlyphCache::Bounds(engine::Glyph glyph) const {
  constexpr float kLeastPixel = 1.0f / kSizes.front();
  constexpr float kMarginAndRounding = 4 * kLeastPixel;
  const engine::Rect ink = _font.InkBounds(glyph.character);
  const float margin = std::max(glyph.outline, 0.0f) + kLeastPixel + kMarginAndRounding;
  return {ink.min - margin, ink.max + margin};
}

GlyphCache::Key GlyphCache::KeyOf(engine::Glyph glyph, int size) {
  return {glyph.character, size, glyph.outline > 0 ? std::max<int>(1, std::lround(glyph.outline * size)) : 0};
}

const GlyphCache::Entry* GlyphCache::StandIn(engine::Glyph glyph) {
  for (const int size : std::views::reverse(kSizes)) {
    if (const Entry* entry = _cache.Use(KeyOf(glyph, size))) return entry;
  }
  return nullptr;
}

GlyphCache::Entry GlyphCache::Render(const Key& key) const {
  const auto [character, size, outline] = key;
  Typeface::Bitmap bitmap = _font.Render(character, size, outline);
  if (!bitmap.pixels) return {};
  std::unique_ptr<Texture> texture = _painter.Prepare(std::move(bitmap.pixels));
  const Vec2 bottomLeft(-bitmap.pen.x, bitmap.pen.y - texture->size().y);
  const engine::Rect extent{bottomLeft / Vec2(size), (bottomLeft + Vec2(texture->size())) / Vec2(size)};
  return {std::move(texture), extent};
}

}  // namespace platform
