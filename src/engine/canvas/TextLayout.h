#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class Font;
class SpriteLibrary;

/// A character or an inline picture of a text.
struct Symbol {
  char32_t character = 0;
  const Sprite* picture = nullptr;
  std::optional<Color> color;  ///< from a colour tag
  Vec2 pen{0};                 ///< on the baseline, from the centre of the text's box
};

/// Decodes UTF-8 and resolves the tags. What is not a known tag stays as it is written.
std::vector<Symbol> ParseMarkup(std::string_view text, const SpriteLibrary& sprites);

/// Symbols placed in a box.
struct TextLayout {
  struct Box {
    Vec2 size{0};
    float fontSize = 0;
    float alignment = 0;  ///< from 0, left, to 1, right
    bool wraps = false;

    bool operator==(const Box&) const = default;
  };

  TextLayout(std::vector<Symbol> unplaced, const Box& box, const Font& font);

  /// The rectangle of an inline picture, from the centre of the box.
  Rect PictureRect(const Symbol& symbol) const;

  Box box;
  std::vector<Symbol> symbols;  ///< without the white space
  float fontSize;               ///< less than the box asks for when a line would not fit
  float capHeight;
};

}  // namespace engine
