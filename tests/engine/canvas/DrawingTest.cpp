/*
 * Checks what a frame draws: the order, fading and clipping of pictures, what is left out, what is
 * kept between frames, and how a picture is sliced, filled, scrolled or cut into frames. Each test
 * builds a small tree, draws it and reads the quads back. Tests of order mark each picture with a
 * number in its red channel, while tests of shape look at corners and sprite points.
 */
#include "CanvasTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DrawingTest : public CanvasTest {
 protected:
  static SceneObject& AddNumbered(float number, SceneObject& parent = SceneRoot()) {
    return AddArea(kSquare, parent).Add<Image>(nullptr, Color{number}).object();
  }

  std::vector<float> DrawnNumbers() {
    std::vector<float> numbers;
    // Red holds what AddNumbered was given. There is one entry for each quad, so a picture drawn
    // in several pieces would appear several times.
    for (const Quad& quad : Drawn()) numbers.push_back(quad.color.r);
    return numbers;
  }

  // The sprite is 100 by 100 whatever the area, so slices and scales in the tests are worked out
  // against that size.
  static Image& AddImage(const Rect& area, Vec4 slice = Vec4(0)) {
    return AddArea(area).Add<Image>(std::make_shared<const Sprite>("picture", Vec2(100), slice));
  }

  float DrawnArea() {
    float area = 0;
    for (const Quad& quad : Drawn()) {
      // Half the cross product of the diagonals is the area of a quad, turned or not. For a square
      // of side 200 the diagonals are (200, 200) and (-200, 200), which gives 80000 / 2 = 40000.
      const Vec2 one = quad.corners[2] - quad.corners[0];
      const Vec2 other = quad.corners[3] - quad.corners[1];
      area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    return area;
  }
};

TEST_F(DrawingTest, DrawsInTreeOrderThenLiftedCanvasesThenTheOverlay) {
  // The overlay and the higher canvas are added first, so the expected order cannot come from the
  // order of creation.
  AddNumbered(7, OverlayRoot());
  AddNumbered(6).Add<Canvas>(20);
  SceneObject& lifted = AddNumbered(4).Add<Canvas>(10).object();
  // A canvas of order 0 inside one of order 10 is still expected after 4 and before 6, not down
  // among the pictures that were not lifted.
  AddNumbered(5, lifted).Add<Canvas>(0);
  AddNumbered(2, AddNumbered(1));
  AddNumbered(3);
  EXPECT_THAT(DrawnNumbers(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(DrawingTest, GroupsFadeAndMasksClipOnlyWhatIsBelowThem) {
  SceneObject& outer = AddArea({{0, 0}, {200, 500}});
  SceneObject& inner = AddArea({{150, 0}, {500, 250}}, outer);
  for (SceneObject* object : {&outer, &inner}) {
    object->Add<RectMask>();
    object->Add<CanvasGroup>().alpha = 0.5f;
  }
  AddNumbered(1, inner);
  AddNumbered(2);

  const std::vector<Quad> quads = Drawn();
  ASSERT_EQ(quads.size(), 2u);
  // The two groups multiply, 0.5 * 0.5 = 0.25, and the two masks intersect: x from 150 to 200, y
  // from 0 to 250. The second picture is outside both and keeps full alpha and the whole screen.
  EXPECT_EQ(quads[0].color.a, 0.25f);
  EXPECT_THAT(quads[0].clip, IsAbout({150, 0}, {200, 250}));
  EXPECT_EQ(quads[1].color.a, 1);
  EXPECT_EQ(quads[1].clip, kScreenRect);
}

TEST_F(DrawingTest, WhatCannotBeSeenIsLeftOut) {
  AddNumbered(1).SetActive(false);
  AddNumbered(2).Get<Image>().SetEnabled(false);
  // Here the group is on the parent, so the picture itself is opaque and is hidden only by what is
  // above it.
  AddNumbered(3, AddArea(kSquare).Add<CanvasGroup>().object()).parent()->Get<CanvasGroup>().alpha = 0;
  AddNumbered(4).transform().SetLocalScale(Vec3(0));
  // With its centre at -500 and a width of 200 it ends at -400, left of the screen.
  AddNumbered(5).transform().SetPosition({-500, 0, 0});
  EXPECT_THAT(DrawnNumbers(), IsEmpty());
}

TEST_F(DrawingTest, AListEqualsTheLastOneUntilSomethingChanges) {
  SceneObject& object = AddNumbered(1);
  DrawList before;
  DrawList after;
  runtime.Draw(before);
  runtime.Draw(after);
  // Drawing again into the same list must replace its quads, not add to them, or the two lists
  // would differ.
  runtime.Draw(after);
  EXPECT_TRUE(before == after);

  object.Get<Image>().color.a = 0.9f;
  runtime.Draw(after);
  EXPECT_FALSE(before == after);
}

// A drawable keeps what it drew while all that it is drawn from stays the same. After each of these changes the list
// must be what a drawing from nothing gives with the change made, or a kept drawing has missed it.
TEST_F(DrawingTest, WhatIsKeptFromTheLastFrameFollowsEveryChangeOfWhatItWasDrawnFrom) {
  struct Tree {
    SceneObject* top;
    SceneObject* parent;
    Image* image;
    Text* text;
  };
  // Both sprites have the same name and size, so the slice alone tells them apart when the picture
  // changes.
  const auto sprite = [](Vec4 slice) { return std::make_shared<const Sprite>("picture", Vec2(100), slice); };
  const SpriteRef sliced = sprite({10, 20, 30, 40});
  const SpriteRef plain = sprite(Vec4(0));
  const auto build = [&] {
    SceneObject& top = AddArea({{50, 50}, {450, 450}});
    top.Add<Canvas>();
    top.Add<CanvasGroup>();
    top.Add<RectMask>();
    SceneObject& parent = AddArea(kSquare, top);
    Image& image = AddArea({{120, 120}, {260, 220}}, parent).Add<Image>(sliced);
    image.fillAmount = 0.9f;
    Text& text = AddArea(kSquare, parent).Add<Text>("abcd", Text::Style{.size = 20, .outline = 2, .wraps = true});
    return Tree{&top, &parent, &image, &text};
  };
  const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes{
      {"a parent moves", [](Tree& tree) { tree.parent->transform().SetPosition(Vec3(230, 210, 0)); }},
      {"a parent turns", [](Tree& tree) { tree.parent->transform().SetAngle(10); }},
      {"an ancestor fades", [](Tree& tree) { tree.top->Get<CanvasGroup>().alpha = 0.6f; }},
      {"an ancestor's mask narrows", [](Tree& tree) { tree.top->transform().SetSizeDelta(Vec2(150, 400)); }},
      {"an ancestor is lifted", [](Tree& tree) { tree.top->Get<Canvas>().sortingOrder = 3; }},
      {"the picture is tinted", [](Tree& tree) { tree.image->color.g = 0.5f; }},
      {"the picture changes", [&](Tree& tree) { tree.image->sprite = plain; }},
      {"the picture is cut", [](Tree& tree) { tree.image->fillAmount = 0.5f; }},
      {"the picture turns radial", [](Tree& tree) { tree.image->fill = Image::Fill::Radial; }},
      {"the picture keeps its proportions", [](Tree& tree) { tree.image->preservesAspect = true; }},
      {"the picture grows", [](Tree& tree) { tree.image->transform().SetSizeDelta(Vec2(200, 150)); }},
      {"the picture scrolls", [](Tree& tree) { tree.image->material.effect = Material::Effect::Scroll; }},
      {"the text changes to one of the same length", [](Tree& tree) { tree.text->SetText("abce"); }},
      {"the text's rectangle narrows", [](Tree& tree) { tree.text->transform().SetSizeDelta(Vec2(30, 200)); }},
  };
  for (const auto& [change, make] : changes) {
    Tree kept = build();
    const std::vector<Quad> before = Drawn();
    // A second frame without a change, so that the change meets a drawing that has already been
    // kept.
    Drawn();
    make(kept);
    const std::vector<Quad> after = Drawn();
    kept.top->Destroy();
    // The old tree has to be gone before the fresh one is drawn, or its quads would be in the
    // comparison too.
    support::Step();

    Tree fresh = build();
    make(fresh);
    EXPECT_TRUE(after == Drawn()) << change;
    // Guards the check before it: a change that shows nowhere would make the two drawings equal
    // without proving anything.
    EXPECT_FALSE(after == before) << change;
    fresh.top->Destroy();
    support::Step();
  }
}

TEST_F(DrawingTest, SlicedBordersKeepTheirSizeAndShrinkAlikeWhenThereIsNoRoom) {
  Image& image = AddImage({{0, 0}, {500, 300}}, {10, 20, 30, 40});
  // The slice gives the borders at the lower corner first, 10 wide and 20 high, then those at the
  // upper one, 30 and 40. The last piece therefore starts at 500 - 30 = 470 and 300 - 40 = 260,
  // and in the sprite of 100 at 0.7 and 0.6.
  EXPECT_THAT(BoundsOf(Drawn().front().corners), IsAbout({0, 0}, {10, 20}));
  EXPECT_THAT(BoundsOf(Drawn().back().corners), IsAbout({470, 260}, {500, 300}));
  EXPECT_THAT(BoundsOf(Drawn().back().spritePoints), IsAbout({0.7f, 0.6f}, {1, 1}));

  image.transform().SetSizeDelta({20, 300});
  // Borders of 10 + 30 need 40 but have 20, so they shrink by half. The height has room, yet its
  // borders shrink by the same factor: the first piece is 5 by 10, starting at 250 - 20 / 2 = 240.
  EXPECT_THAT(BoundsOf(Drawn().front().corners), IsAbout({240, 0}, {245, 10}));
  // The sum of the pieces equals the rectangle, which a gap or an overlap would upset.
  EXPECT_FLOAT_EQ(DrawnArea(), 20 * 300);
}

TEST_F(DrawingTest, FillsShowTheirShareFromTheLeftOrClockwiseFromTheTop) {
  Image& image = AddImage(kSquare);
  image.fillAmount = 0.25f;
  // A quarter of 200 is 50. The sprite points are cut with the corners, so the picture is cropped
  // and not squeezed.
  EXPECT_THAT(BoundsOf(Drawn().at(0).corners), IsAbout({100, 100}, {150, 300}));
  EXPECT_THAT(BoundsOf(Drawn().at(0).spritePoints), IsAbout({0, 0}, {0.25f, 1}));

  image.fill = Image::Fill::Radial;
  // A quarter turn clockwise from the top covers the upper right quadrant, y being upwards.
  EXPECT_THAT(BoundsOf(Drawn().at(0).corners), IsAbout({200, 200}, {300, 300}));
  image.fillAmount = 0.75f;
  EXPECT_NEAR(DrawnArea(), 0.75f * 200 * 200, 1);
}

TEST_F(DrawingTest, APictureCanKeepItsProportions) {
  AddImage({{0, 0}, {600, 200}}).preservesAspect = true;
  // The height of 200 allows a scale of 2, so the picture is 200 wide and centred on 300, from 200
  // to 400.
  EXPECT_THAT(BoundsOf(Drawn().at(0).corners), IsAbout({200, 0}, {400, 200}));
  EXPECT_FLOAT_EQ(Drawn().at(0).spriteScale, 2);
}

TEST_F(DrawingTest, AScrolledPictureWrapsAroundAndStillCoversItsRectangle) {
  AddImage(kSquare).material = {.effect = Material::Effect::Scroll, .textureOffset = {-3.75f, 0.5f}};
  // An offset of -3.75 wraps to 0.25. The first quad runs from there to the sprite's edge at 1,
  // and other quads carry the rest, so the area is checked as a sum.
  EXPECT_THAT(BoundsOf(Drawn().at(0).spritePoints), IsAbout({0.25f, 0.5f}, {1, 1}));
  EXPECT_FLOAT_EQ(DrawnArea(), 200 * 200);
}

TEST_F(DrawingTest, AFlipbookShowsTheFrameOfItsTime) {
  Material& material = AddImage(kSquare).material;
  const auto frameAt = [&](float time, Vec2 direction) {
    material = {.effect = Material::Effect::Flipbook,
                .floats = {{"_Width", 4}, {"_Height", 2}, {"_MaxFrames", 7}, {"_Speed", 10}, {"_FlipbookTime", time}},
                .vectors = {{"_Direction", Vec4(direction, 0, 0)}}};
    return BoundsOf(Drawn().at(0).spritePoints);
  };
  // Four columns and two rows make frames of 0.25 by 0.5, counted from the top left. At 0.55 the
  // speed of 10 gives frame 5, in the second column of the bottom row. At 0.7 the count reaches 7,
  // the number of frames, and the last one, frame 6, is shown. A negative direction counts from
  // the opposite side, so frame 0 is at the bottom right.
  EXPECT_THAT(frameAt(0, {1, 1}), IsAbout({0, 0.5f}, {0.25f, 1}));
  EXPECT_THAT(frameAt(0.55f, {1, 1}), IsAbout({0.25f, 0}, {0.5f, 0.5f}));
  EXPECT_THAT(frameAt(0.7f, {1, 1}), IsAbout({0.5f, 0}, {0.75f, 0.5f}));
  EXPECT_THAT(frameAt(0, {-1, -1}), IsAbout({0.75f, 0}, {1, 0.5f}));
}

TEST_F(DrawingTest, AButtonLooksPressedOnlyWhileItIsHeldAndDimWhenLocked) {
  auto& button = AddNumbered(1).Add<Button>();
  const std::vector<Quad> atRest = Drawn();

  support::Press(kSquare.center());
  const Rect pressed = BoundsOf(Drawn().at(0).corners);
  EXPECT_LT(pressed.size().x, kSquare.size().x);
  // The button shrinks about its centre, so the picture does not shift under the pointer.
  EXPECT_NEAR(pressed.center().x, kSquare.center().x, 0.01f);
  support::Release(kSquare.center());
  EXPECT_TRUE(Drawn() == atRest);

  button.interactable = false;
  EXPECT_LT(Drawn().at(0).color.r, 1);
}

}  // namespace
}  // namespace engine
