/*
 * Puts Text components into a fixed square and checks the quads they draw by position, character,
 * colour and order. AddText builds a text, and Lines and Pen read its quads back through Drawn, so
 * a changed text or rectangle shows at the next call without a step. Quads come in the order the
 * texts were added, so an index can tell two texts apart.
 */
#include "CanvasTest.h"
#include "engine/base/Utf8.h"
#include "engine/canvas/Text.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;

// At size 20 a character is 10 wide, so the square holds 20 of them.
class TextTest : public CanvasTest {
 protected:
  static Text& AddText(std::string text, Text::Style style = {}) {
    style.size = 20;
    return AddArea(kSquare).Add<Text>(std::move(text), style);
  }

  /// What is drawn, from the top, without the blanks.
  std::vector<std::string> Lines() {
    std::map<float, std::string> lines;
    // The height is negated because a map sorts upwards and the top line must come first.
    for (const Quad& quad : Drawn()) lines[-quad.corners[0].y] += ToUtf8(quad.glyph.character);
    const auto texts = std::views::values(lines);
    return {texts.begin(), texts.end()};
  }

  Vec2 Pen(std::size_t index) { return Drawn().at(index).corners[0]; }
};

TEST_F(TextTest, IsAlignedInItsRectangleAndCentredOnItsCapitals) {
  AddText("abcd");
  AddText("abcd", {.align = Text::Align::Left});
  // Four characters are 40 wide, so centred on x = 200 they start at 180.
  EXPECT_EQ(Pen(0), Vec2(180, 193));
  EXPECT_EQ(Pen(4), Vec2(100, 193));
}

TEST_F(TextTest, WrapsBetweenWordsAndFollowsItsTextAndRectangle) {
  Text& text = AddText("one two three four five\nsix", {.wraps = true});
  EXPECT_THAT(Lines(), ElementsAre("onetwothreefour", "five", "six"));
  text.transform().SetSizeDelta({70, 200});
  EXPECT_THAT(Lines(), ElementsAre("onetwo", "three", "four", "five", "six"));
  text.SetText("é€😀");
  EXPECT_THAT(Lines(), ElementsAre("é€😀"));
}

TEST_F(TextTest, ALineThatCannotBeBrokenShrinksToFit) {
  // Forty characters need 400 where 200 fit, so all are drawn at half size and the last starts at
  // 100 + 39 * 5 = 295.
  AddText(std::string(40, 'x'));
  EXPECT_THAT(BoundsOf(Drawn().at(0).corners), IsAbout({100, 196.5f}, {110, 206.5f}));
  EXPECT_FLOAT_EQ(Pen(39).x, 295);
}

TEST_F(TextTest, TagsColourTheTextAndShowPictures) {
  const SpriteRef coin = std::make_shared<const Sprite>("icons/coin", Vec2(96));
  // The library knows the picture as "icons/coin", while the tag below finds it as "coin".
  sprites = SpriteLibrary({{coin->name, coin}});
  AddText("<color=#FF0000>a<color=#00FF00>b</color>c</color>d<sprite name=\"coin\">", {.color = {0, 0, 1, 0.5f}});

  std::vector<Color> colors;
  for (const Quad& quad : Drawn()) colors.push_back(quad.color);
  EXPECT_THAT(colors, ElementsAre(Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f}, Color{1, 0, 0, 0.5f},
                                  Color{0, 0, 1, 0.5f}, Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(Drawn().back().sprite, coin.get());
}

TEST_F(TextTest, WhatIsNotATagShowsAsWritten) {
  Text& text = AddText("");
  for (const std::string written : {"1<2", "<b>", "<color=#GG>", "<color="}) {
    text.SetText(written);
    EXPECT_THAT(Lines(), ElementsAre(written));
  }
  // Two bytes of a three-byte character give one replacement mark, not two.
  text.SetText("a\xe2\x82");
  EXPECT_THAT(Lines(), ElementsAre("a\uFFFD"));
}

TEST_F(TextTest, EveryOutlineLiesUnderEveryCharacter) {
  // A glyph's outline is relative to the text size: 2 / 20 = 0.1.
  AddText("ab", {.outline = 2});
  std::vector<Glyph> glyphs;
  for (const Quad& quad : Drawn()) glyphs.push_back(quad.glyph);
  EXPECT_THAT(glyphs, ElementsAre(Glyph{'a', 0.1f}, Glyph{'b', 0.1f}, Glyph{'a'}, Glyph{'b'}));
}

}  // namespace
}  // namespace engine
