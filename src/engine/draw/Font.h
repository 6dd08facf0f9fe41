#pragma once

namespace engine {

/// The measures of the game's one font, as fractions of the font size.
class Font {
 public:
  virtual ~Font() = default;

  /// How far the pen moves for `character`, kerned against the one before it (0 at the start of a line).
  virtual float Advance(char32_t previous, char32_t character) const = 0;
  virtual float CapHeight() const = 0;
};

}  // namespace engine
