/*
 * Breaks symbols into lines and places them around the centre of a box. Widths are first measured
 * in font sizes, with `pen.x` holding the distance from the line's start; the constructor then
 * settles the font size and turns these into positions. Lines are spans into the symbol list, so
 * it must not change its length before they are placed.
 */
#include "engine/canvas/TextLayout.h"

#include <limits>
#include <span>

#include "engine/draw/Font.h"

namespace engine {
namespace {

// In font sizes, as are all lengths until the symbols are placed.
constexpr float kLineHeight = 1.2f;
constexpr float kPictureSize = 1;
constexpr float kPictureAdvance = 1.08f;

struct Line {
  std::span<Symbol> symbols;
  float width = 0;
};

// Line breaks and other control characters count as blank. A picture's character is 0, hence the
// first test.
bool IsBlank(const Symbol& symbol) { return !symbol.picture && symbol.character <= U' '; }

/// Sets the symbol's distance from the line's start, and gives the pen's after it.
float Advance(Symbol& symbol, char32_t previous, float pen, const Font& font) {
  if (symbol.picture) {
    symbol.pen.x = pen;
    return pen + kPictureAdvance;
  }
  const char32_t character = std::max(symbol.character, U' ');
  const float end = pen + font.Advance(previous, character);
  // Kerning shifts the symbol itself: from pen 2, an advance of 0.5 kerned and 0.6 alone ends at
  // 2.5 and puts the symbol at 1.9.
  symbol.pen.x = end - font.Advance(0, character);
  return end;
}

/// As much of the text as goes on one line, without the blank that ends it. A word is never broken.
Line FirstLine(std::span<Symbol> text, float maxWidth, const Font& font) {
  std::optional<Line> wholeWords;
  float pen = 0;
  std::size_t count = 0;
  for (; count < text.size() && text[count].character != U'\n'; ++count) {
    // Noted before the blank is measured, so the line's width leaves it out. A blank in first
    // place is no break, as the line would be empty.
    if (IsBlank(text[count]) && count > 0) wholeWords = {text.first(count), pen};
    pen = Advance(text[count], count > 0 ? text[count - 1].character : 0, pen, font);
    // Without an earlier blank the word runs on past the limit, and `FittingSize` shrinks the text
    // instead.
    if (pen > maxWidth && wholeWords) return *wholeWords;
  }
  return {text.first(count), pen};
}

std::vector<Line> BreakLines(std::span<Symbol> text, float maxWidth, const Font& font) {
  std::vector<Line> lines;
  while (!text.empty()) {
    lines.push_back(FirstLine(text, maxWidth, font));
    // Also skips the blank or line break that ended the line. The last line may have none, hence
    // the minimum.
    text = text.subspan(std::min(lines.back().symbols.size() + 1, text.size()));
  }
  return lines;
}

float FittingSize(const std::vector<Line>& lines, const TextLayout::Box& box) {
  float size = box.fontSize;
  for (const Line& line : lines) {
    // The size only ever falls, so the widest line decides: 12 font sizes at 48 in a box of 480
    // give 40.
    if (box.size.x > 0 && line.width * size > box.size.x) size = box.size.x / line.width;
  }
  return size;
}

}  // namespace

TextLayout::TextLayout(std::vector<Symbol> unplaced, const Box& box, const Font& font)
    : box(box), symbols(std::move(unplaced)) {
  const float maxWidth = box.wraps ? box.size.x / box.fontSize : std::numeric_limits<float>::infinity();
  const std::vector<Line> lines = BreakLines(symbols, maxWidth, font);
  fontSize = FittingSize(lines, box);
  capHeight = font.CapHeight() * fontSize;

  // Centres the block from the first line's capitals to the last baseline. Two lines at size 50
  // with capitals of 35 have baselines at 12.5 and -47.5, so the block reaches from 47.5 to -47.5.
  float baseline = ((static_cast<float>(lines.size()) - 1) * kLineHeight * fontSize - capHeight) / 2;
  for (const Line& line : lines) {
    const float left = (box.size.x - line.width * fontSize) * box.alignment - box.size.x / 2;
    for (Symbol& symbol : line.symbols) symbol.pen = {left + symbol.pen.x * fontSize, baseline};
    baseline -= kLineHeight * fontSize;
  }
  // Blanks can go only now, since the lines' spans point into this list.
  std::erase_if(symbols, IsBlank);
}

Rect TextLayout::PictureRect(const Symbol& symbol) const {
  return Rect::Around(symbol.pen + Vec2(kPictureAdvance * fontSize, capHeight) / 2.0f, Vec2(kPictureSize * fontSize));
}

}  // namespace engine
