#include "platform/render/GlyphCache.h"

#include "platform/data/Typeface.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr std::size_t kBudgetBytes = 6 << 20;
constexpr std::array kSizes{24, 34, 48, 68, 96, 136, 192, 272};
constexpr float kLeastShrink = 1.35f;

int SizeFor(float pixelSize) {
  return *std::find_if(kSizes.begin(), kSizes.end() - 1, [&](int size) { return size >= pixelSize * kLeastShrink; });
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer& renderer, const Typeface& font)
    : _renderer(renderer), _font(font), _cache(kBudgetBytes) {}

const GlyphCache::Entry& GlyphCache::Get(engine::Glyph glyph, float pixelSize) {
  const int size = SizeFor(pixelSize);
  const int outline = glyph.outline > 0 ? std::max<int>(1, std::lround(glyph.outline * size)) : 0;
  const std::tuple key(glyph.character, size, outline);
  const Entry* cached = _cache.Use(key);
  return cached ? *cached : _cache.Add(key, Render(glyph.character, size, outline));
}

GlyphCache::Entry GlyphCache::Render(char32_t character, int size, int outline) const {
  const Typeface::Bitmap bitmap = _font.Render(character, size, outline);
  if (!bitmap.pixels) return {};
  Texture texture(_renderer, *bitmap.pixels);
  const Vec2 bottomLeft(-bitmap.pen.x, bitmap.pen.y - texture.size.y);
  const engine::Rect extent{bottomLeft / Vec2(size), (bottomLeft + Vec2(texture.size)) / Vec2(size)};
  return {std::move(texture), extent};
}

}  // namespace platform
