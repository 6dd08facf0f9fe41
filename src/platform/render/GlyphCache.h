#pragma once

#include <memory>
#include <tuple>

#include "engine/draw/Quad.h"
#include "platform/render/FrameCache.h"
#include "platform/render/LoadBudget.h"
#include "platform/render/Painter.h"

namespace platform {

class Typeface;

/// Glyphs in a few sizes, each drawn somewhat shrunk. That keeps them sharp at any position between pixels, and text
/// that an animation scales goes through only those few.
class GlyphCache final {
 public:
  struct Entry {
    std::unique_ptr<Texture> texture;  ///< none for a glyph without ink
    engine::Rect extent;               ///< what the texture covers, in font sizes from the pen

    std::size_t bytes() const { return sizeof(Entry) + (texture ? texture->bytes() : 0); }
  };

  GlyphCache(const Painter& painter, const Typeface& font, LoadBudget& budget);

  /// For a font size in pixels on the screen.
  const Entry& Get(engine::Glyph glyph, float pixelSize);
  /// Holds the extent of whatever `Get` gives for the glyph, at any size, also a stand-in. Draws nothing.
  engine::Rect Bounds(engine::Glyph glyph) const;
  void EndFrame() { _cache.EndFrame(); }

 private:
  using Key = std::tuple<char32_t, int, int>;  ///< character, size, outline

  static Key KeyOf(engine::Glyph glyph, int size);

  const Entry* StandIn(engine::Glyph glyph);
  Entry Render(const Key& key) const;

  const Painter& _painter;
  const Typeface& _font;
  LoadBudget& _budget;
  FrameCache<Key, Entry> _cache;
};

}  // namespace platform
