#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/canvas/Plane.h"
#include "engine/canvas/TextLayout.h"
#include "engine/draw/QuadMemo.h"
#include "engine/scene/Drawable.h"

namespace engine {

/// UTF-8 text in its object's rectangle, centred vertically on its capitals. It understands line breaks,
/// `<color=#RRGGBB>` ... `</color>` and `<sprite name="coin">`, which shows the picture "icons/coin".
class Text final : public Drawable {
 public:
  enum class Align { Left, Center };

  struct Style {
    float size = 48;
    Color color = kWhite;
    float outline = 0;  ///< its width, in canvas units
    Color outlineColor = kWhite;
    Align align = Align::Center;
    /// Breaks lines at the rectangle's width. Otherwise a line that is too long is drawn smaller to fit.
    bool wraps = false;
  };

  Text(std::string text, Style style) : _text(std::move(text)), _style(style) {}

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  void Draw(DrawContext& context) const override;

 private:
  /// Besides the text and the style, which a new text forgets and which never changes.
  struct Inputs {
    Plane plane;
    Rect rect;

    bool operator==(const Inputs&) const = default;
  };

  void DrawGlyphs(DrawContext& context) const;
  const TextLayout& CurrentLayout() const;

  std::string _text;
  Style _style;
  mutable std::optional<TextLayout> _layout;
  mutable QuadMemo<Inputs> _drawn;
};

}  // namespace engine
