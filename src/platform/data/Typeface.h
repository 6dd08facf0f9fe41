#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Math.h"
#include "engine/draw/Font.h"
#include "platform/Sdl.h"

namespace platform {

/// A font file: its measures for the engine, and its glyphs for the renderer.
class Typeface final : public engine::Font {
 public:
  struct Bitmap {
    Owned<SDL_Surface> pixels;  ///< white; null for a character without ink
    engine::Vec2i pen{0};       ///< in pixels from the top left
  };

  /// Throws when the file is missing or damaged.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface() override;

  float Advance(char32_t previous, char32_t character) const override;
  float CapHeight() const override;

  /// What `Render` covers at any size, without an outline or a margin, in font sizes from the pen, y up. Found from the
  /// measures alone, without drawing.
  engine::Rect InkBounds(char32_t character) const;

  /// The character itself, or with `outline` above 0 a stroke that reaches that many pixels beyond its edge.
  Bitmap Render(char32_t character, int size, int outline) const;

 private:
  class Face;

  std::unique_ptr<Face> _measuring;
  std::unique_ptr<Face> _rendering;
  mutable std::map<std::pair<char32_t, char32_t>, float> _advances;
  mutable std::map<char32_t, engine::Rect> _inkBounds;
};

}  // namespace platform
