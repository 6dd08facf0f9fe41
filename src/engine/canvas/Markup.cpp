/*
 * Reads the text from front to back into a flat list of symbols. At every step a tag is tried
 * first, and a character is taken only when there is none, so an unknown tag comes out as text.
 * Colour tags merely change a stack, whose top goes with each character read.
 */
#include "engine/base/Utf8.h"
#include "engine/canvas/TextLayout.h"
#include "engine/draw/SpriteLibrary.h"

namespace engine {
namespace {

class MarkupReader {
 public:
  MarkupReader(std::string_view text, const SpriteLibrary& sprites) : _rest(text), _sprites(sprites) {}

  std::vector<Symbol> Read() && {
    while (!_rest.empty()) {
      if (!TakeTag()) _symbols.push_back({.character = TakeCharacter(_rest), .color = CurrentColor()});
    }
    return std::move(_symbols);
  }

 private:
  bool TakeTag() {
    if (!_rest.starts_with('<')) return false;
    const std::size_t end = _rest.find('>');
    if (end == _rest.npos) return false;
    const std::string_view tag = _rest.substr(1, end - 1);
    // Nothing is consumed until one of the three accepts the tag, so each must leave the stack and
    // the symbols alone when it returns false. For `<color=#FF0000>`, `end` is 14 and `tag` is the
    // 13 characters between the brackets.
    if (!OpenColor(tag) && !CloseColor(tag) && !AddPicture(tag)) return false;
    _rest.remove_prefix(end + 1);
    return true;
  }

  bool OpenColor(std::string_view tag) {
    const auto hex = ValueOf(tag, "color=", "");
    const auto color = hex ? Color::FromHex(*hex) : std::nullopt;
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  bool CloseColor(std::string_view tag) {
    if (tag != "/color") return false;
    // A closing tag with no colour open is still swallowed, not shown.
    if (!_colors.empty()) _colors.pop_back();
    return true;
  }

  bool AddPicture(std::string_view tag) {
    const auto name = ValueOf(tag, "sprite name=\"", "\"");
    const SpriteRef picture = name ? _sprites.Find(fmt::format("icons/{}", *name)) : nullptr;
    // The symbol keeps a bare pointer, so the picture must outlive it.
    if (picture) _symbols.push_back({.picture = picture.get()});
    return picture != nullptr;
  }

  // The head is cut off before the tail is looked for, so one quotation mark cannot serve as both:
  // `sprite name="` gives nothing.
  static std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view head, std::string_view tail) {
    if (!tag.starts_with(head)) return std::nullopt;
    tag.remove_prefix(head.size());
    if (!tag.ends_with(tail)) return std::nullopt;
    tag.remove_suffix(tail.size());
    return tag;
  }

  std::optional<Color> CurrentColor() const { return _colors.empty() ? std::nullopt : std::optional(_colors.back()); }

  std::string_view _rest;
  const SpriteLibrary& _sprites;
  std::vector<Color> _colors;
  std::vector<Symbol> _symbols;
};

}  // namespace

std::vector<Symbol> ParseMarkup(std::string_view text, const SpriteLibrary& sprites) {
  return MarkupReader(text, sprites).Read();
}

}  // namespace engine
