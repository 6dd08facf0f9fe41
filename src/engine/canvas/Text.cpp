/*
 * Draws text through two caches. The quad memo is asked first and repeats the last quads while the
 * plane, the rectangle and the context's state are unchanged. Only when it misses is the layout
 * needed, which is itself rebuilt only for a new text or box.
 */
#include "engine/canvas/Text.h"

#include "engine/Runtime.h"
#include "engine/canvas/Plane.h"
#include "engine/draw/DrawContext.h"

namespace engine {
namespace {

float AlignmentOf(Text::Align align) { return align == Text::Align::Center ? 0.5f : 0; }

}  // namespace

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
  // The memo's inputs do not include the text, so without this the old quads would be repeated.
  _drawn.Forget();
}

void Text::Draw(DrawContext& context) const {
  if (_text.empty() || _style.size <= 0) return;
  _drawn.Draw(context, {Plane(transform()), transform().rect()}, [&] { DrawGlyphs(context); });
}

void Text::DrawGlyphs(DrawContext& context) const {
  const TextLayout& layout = CurrentLayout();
  const Plane plane(transform());
  const Vec2 center = transform().rect().center();
  // The layout measures from the centre of its box, so the rectangle's centre is added before
  // going to world space.
  const auto cornersOf = [&](const Rect& rect) { return plane.ToWorld(Rect{center + rect.min, center + rect.max}); };
  const auto drawGlyph = [&](const Symbol& symbol, Color color, float outline) {
    context.Draw({.corners = cornersOf({symbol.pen, symbol.pen + layout.fontSize}),
                  .color = color.WithAlpha(color.a * _style.color.a),
                  .glyph = {symbol.character, outline}});
  };

  // All outlines go first, or each would cut into the character before it.
  for (const Symbol& symbol : layout.symbols) {
    // The glyph wants its outline as a fraction of the font size: 6 units at size 48 give 0.125.
    // It therefore shrinks along with a text that is drawn smaller to fit.
    if (_style.outline > 0 && !symbol.picture) drawGlyph(symbol, _style.outlineColor, _style.outline / _style.size);
  }
  for (const Symbol& symbol : layout.symbols) {
    if (symbol.picture) {
      context.DrawSprite(symbol.picture, cornersOf(layout.PictureRect(symbol)), kWhite.WithAlpha(_style.color.a));
    } else {
      // The style's alpha is left out here because `drawGlyph` multiplies it in; otherwise 0.5
      // would end up as 0.25.
      drawGlyph(symbol, symbol.color.value_or(_style.color.WithAlpha(1)), 0);
    }
  }
}

const TextLayout& Text::CurrentLayout() const {
  const TextLayout::Box box{transform().rect().size(), _style.size, AlignmentOf(_style.align), _style.wraps};
  if (!_layout || _layout->box != box) {
    const Host& host = Runtime::Current().host();
    _layout.emplace(ParseMarkup(_text, host.sprites), box, host.font);
  }
  return *_layout;
}

}  // namespace engine
