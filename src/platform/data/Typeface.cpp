#include "platform/data/Typeface.h"

#include <SDL_ttf.h>

#include "engine/base/Utf8.h"
#include "platform/data/FileChecks.h"
#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

/// Measures come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;
/// The font's space is so narrow that outlines close it up.
constexpr float kExtraSpace = 0.07f;

/// The font's zero has a dot in it, and under an outline it reads as an eight.
char32_t ShapeOf(char32_t character) { return character == U'0' ? U'O' : character; }

}  // namespace

class Typeface::Face {
 public:
  explicit Face(const std::filesystem::path& file) : _bytes(ReadOrThrow(file)) {
    if (TTF_Init() != 0) ThrowSdlError("Fonts cannot be read");
    _font = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), std::ssize(_bytes)), /*freesrc=*/1, kMeasuringSize);
    if (!_font) ThrowDamaged(file);
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;

  ~Face() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }

  /// The bars, which kern with nothing, keep ink that overhangs the pen out of the measure.
  int PaddedWidth(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_font, fmt::format("|{}|", text).c_str(), &width, nullptr);
    return width;
  }

  /// The top left corner of the ink, from the pen, y up.
  engine::Vec2i InkCorner(char32_t character) const {
    engine::Vec2i corner(0);
    TTF_GlyphMetrics32(_font, character, &corner.x, nullptr, nullptr, &corner.y, nullptr);
    return corner;
  }

  /// The glyph's box and the line's height together, as a drawn glyph fills them, in pixels from the pen, y up.
  engine::Rect Bounds(char32_t character) const {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    TTF_GlyphMetrics32(_font, character, &minX, &maxX, &minY, &maxY, &advance);
    return {engine::Vec2(std::min(0, minX), std::min(TTF_FontDescent(_font), minY)),
            engine::Vec2(std::max(advance, maxX), std::max(TTF_FontAscent(_font), maxY))};
  }

  Bitmap Render(char32_t character, int size, int outline) {
    TTF_SetFontOutline(_font, 0);
    TTF_SetFontSize(_font, size);
    const engine::Vec2i ink = InkCorner(character);
    const engine::Vec2i pen(std::max(0, -ink.x), std::max(TTF_FontAscent(_font), ink.y));
    TTF_SetFontOutline(_font, outline);
    return {Owned<SDL_Surface>(TTF_RenderGlyph32_Blended(_font, character, {255, 255, 255, 255})), pen + outline};
  }

 private:
  std::string _bytes;  // opened as a file, the font would seek and read many times for every glyph
  TTF_Font* _font;
};

Typeface::Typeface(const std::filesystem::path& file) {
  CheckFont(file);
  _measuring = std::make_unique<Face>(file);
  _rendering = std::make_unique<Face>(file);
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t previous, char32_t character) const {
  const auto [entry, isNew] = _advances.try_emplace({previous, character});
  if (isNew) {
    const std::string before = previous ? engine::ToUtf8(ShapeOf(previous)) : "";
    const std::string both = before + engine::ToUtf8(ShapeOf(character));
    const int width = _measuring->PaddedWidth(both) - _measuring->PaddedWidth(before);
    entry->second = static_cast<float>(width) / kMeasuringSize + (character == U' ' ? kExtraSpace : 0);
  }
  return entry->second;
}

float Typeface::CapHeight() const { return static_cast<float>(_measuring->InkCorner(U'H').y) / kMeasuringSize; }

engine::Rect Typeface::InkBounds(char32_t character) const {
  const auto [entry, isNew] = _inkBounds.try_emplace(character);
  if (isNew) {
    const engine::Rect bounds = _measuring->Bounds(ShapeOf(character));
    entry->second = {bounds.min / float{kMeasuringSize}, bounds.max / float{kMeasuringSize}};
  }
  return entry->second;
}

Typeface::Bitmap Typeface::Render(char32_t character, int size, int outline) const {
  constexpr int kMargin = 2;  // lets ink at the very edge fade out when it is filtered
  const Bitmap tight = _rendering->Render(ShapeOf(character), size, outline);
  if (!tight.pixels) return {};
  return {WithClearWhiteMargin(*tight.pixels, kMargin), tight.pen + kMargin};
}

}  // namespace platform
