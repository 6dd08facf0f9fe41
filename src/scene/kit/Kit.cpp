/*
 * Builds the shared pieces of the screens, from plain groups and pictures up to whole dialogs. A
 * piece is usually a group placed under its parent, given engine components and sprites that are
 * looked up by names such as "ui/button_" plus a colour. Larger pieces are put together from
 * smaller ones: a dialog is a scrim, a card and perhaps a ribbon, with an animator on the root.
 * Children are added from back to front, so the order of the calls is the order of the layers.
 */
#include "scene/kit/Kit.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Sprite.h"
#include "scene/assets/Assets.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/widgets/LabeledButton.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {
namespace {

using engine::Ease;

// Buttons and ribbons have a lip at the bottom, so the middle of their face is above the middle of their picture.
constexpr float kButtonFaceRise = 10;
constexpr float kRoundButtonFaceRise = 7;
constexpr float kRibbonFaceRise = 13;

constexpr Color kNight{0.04f, 0.05f, 0.16f};

// The canvas group sits on the root, so the scrim fades together with the card, while the scaling
// moves the card alone.
RectTransformAnimator& AddDialogAnimator(SceneObject& root, SceneObject& card) {
  auto& animator = root.Add<RectTransformAnimator>();
  animator.references() = {card.transform(), root.Add<engine::CanvasGroup>()};
  // On the way in, the fade takes 0.2 s of the 0.35 s, so the card is opaque before it has
  // finished growing. On the way out, both take 0.22 s; the card shrinks only to 0.7 because the
  // fade is what hides it.
  animator.config() = {
      .scaleAnimationEnabled = true,
      .startScale = Vec3(0.6f),
      .inScaleAnimation = {{0.35f, Ease::OutBack}, Vec3(1)},
      .stayScaleAnimation = {{{1.4f, Ease::InOutSine}, Vec3(1)}, Vec3(0.008f)},
      .outScaleAnimation = {{0.22f, Ease::InBack}, Vec3(0.7f)},
      .fadeAnimationEnabled = true,
      .inFadeAnimation = {{0.2f, Ease::OutQuad}, 1},
      .stayFadeAnimation = {{{1.4f}, 1}, 0},
      .outFadeAnimation = {{0.22f, Ease::InQuad}, 0},
  };
  return animator;
}

}  // namespace

SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  SceneObject& group = parent.AddChild(std::move(name));
  group.transform().SetAnchoredPosition(position).SetSizeDelta(size);
  return group;
}

SceneObject& AddFullScreen(SceneObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).transform().Stretch().object();
}

RectTransformAnimator& AddPopAnimator(SceneObject& object, float seconds) {
  auto& animator = object.Add<RectTransformAnimator>();
  // Only the scale is animated, so no canvas group is needed.
  animator.references().targetRectTransform = object.transform();
  animator.config() = {
      .scaleAnimationEnabled = true,
      .inScaleAnimation = {{seconds, Ease::OutBack}, Vec3(1)},
      .outScaleAnimation = {{seconds, Ease::InBack}, Vec3(0)},
  };
  return animator;
}

const Palette& Kit::palette() const { return _assets->palette(); }

// The outline is a tenth of the size but at most 6: size 48 gets 4.8, while size 76 gets 6 and not
// 7.6.
engine::Text::Style Kit::Outlined(float size) const {
  return {.size = size, .color = palette().white, .outline = std::min(6.0f, size / 10), .outlineColor = palette().ink};
}

engine::Text::Style Kit::Plain(float size) const { return {.size = size, .color = palette().ink}; }

engine::Text::Style Kit::Paragraph(float size) const { return {.size = size, .color = palette().ink, .wraps = true}; }

engine::Image& Kit::AddPicture(SceneObject& parent, std::string_view picture, Vec2 position,
                               std::optional<Vec2> size) const {
  const SpriteRef sprite = _assets->Picture(picture);
  // The fallback is evaluated even when a size is given, so the sprite must exist either way.
  return AddGroup(parent, std::string(picture), position, size.value_or(sprite->size)).Add<engine::Image>(sprite);
}

engine::Text& Kit::AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                            const engine::Text::Style& style) const {
  return AddGroup(parent, std::move(name), position, size).Add<engine::Text>(std::move(text), style);
}

LabeledButton& Kit::AddButton(SceneObject& parent, std::string name, const ButtonLook& look) const {
  constexpr float kMargin = 24;
  constexpr float kIconSize = 76;

  SceneObject& object = AddGroup(parent, std::move(name), look.position, look.size);
  object.Add<engine::Image>(_assets->Picture(fmt::format("ui/button_{}", look.color)));

  // An icon takes 76 units and a gap of 6 from the label, which moves right by half of that to
  // stay centred in what is left. On a button 420 wide, the icon spans -186 to -110, and the label
  // is 290 wide and spans -104 to 186. Without an icon the label is centred and 372 wide.
  const float iconRoom = look.icon.empty() ? 0 : kIconSize + 6;
  if (!look.icon.empty()) {
    const Vec2 position(-look.size.x / 2 + kMargin + kIconSize / 2, kButtonFaceRise);
    AddPicture(object, fmt::format("icons/{}", look.icon), position, Vec2(kIconSize));
  }
  auto& label = AddLabel(object, "Label", look.label, {iconRoom / 2, kButtonFaceRise},
                         {look.size.x - 2 * kMargin - iconRoom, look.size.y}, Outlined(54));

  auto& button = object.Add<LabeledButton>();
  button.references() = {label, object.Add<engine::Button>()};
  return button;
}

engine::Button& Kit::AddRoundButton(SceneObject& parent, std::string name, std::string_view color,
                                    std::string_view icon, Vec2 position) const {
  SceneObject& object = AddGroup(parent, std::move(name), position, Vec2(120));
  // The face keeps the native size of its picture; only the group around it is fixed at 120.
  AddPicture(object, fmt::format("ui/round_{}", color));
  AddPicture(object, fmt::format("icons/{}", icon), {0, kRoundButtonFaceRise}, Vec2(70));
  return object.Add<engine::Button>();
}

LoadingBar& Kit::AddBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size) const {
  SceneObject& object = AddGroup(parent, std::move(name), position, size);
  object.Add<engine::Image>(_assets->Picture("ui/bar_track"));
  // The fill is stretched over the track, and then its right edge is pulled in by the full width.
  // At a width of 500 the right offset is -500, which leaves a fill of no width.
  Transform& fill = AddPicture(object, "ui/bar_fill").transform().Stretch().SetOffsets(Vec2(0), {-size.x, 0});

  auto& bar = object.Add<LoadingBar>();
  bar.references() = {.fillRectTransform = fill, .containerRectTransform = object.transform()};
  return bar;
}

engine::Image& Kit::AddDisc(SceneObject& parent, float diameter, Color color) const {
  engine::Image& disc = AddPicture(parent, "ui/disc", Vec2(0), Vec2(diameter));
  disc.color = color;
  return disc;
}

// The discs are stacked from the largest to the smallest, so each leaves a rim of the one beneath.
// Only the ring has a radial fill; where it drains, the ink disc shows through.
engine::Image& Kit::AddDial(SceneObject& parent, Vec2 position, float diameter) const {
  constexpr float kOutline = 6;
  constexpr float kFaceShare = 0.7f;

  SceneObject& dial = AddGroup(parent, "Dial", position);
  AddDisc(dial, diameter, palette().ink);
  engine::Image& ring = AddDisc(dial, diameter - 2 * kOutline, palette().sun);
  ring.fill = engine::Image::Fill::Radial;
  AddDisc(dial, kFaceShare * diameter, palette().navy);
  return ring;
}

engine::Image& Kit::AddScrim(SceneObject& parent) const {
  auto& scrim =
      AddFullScreen(parent, "Scrim").Add<engine::Image>(nullptr, Mix(palette().navy, kNight, 0.55f).WithAlpha(0.84f));
  scrim.takesPointer = true;
  return scrim;
}

engine::Text& Kit::AddRibbon(SceneObject& card, std::string_view color, std::string title) const {
  const SpriteRef picture = _assets->Picture(fmt::format("ui/ribbon_{}", color));
  // The size is read once, here, so the card must have its final size before the ribbon is added.
  // A card of 820 by 900 gets a ribbon 880 wide, 30 past each side, centred at a height of 430,
  // with a title 710 wide.
  const Vec2 cardSize = card.transform().rect().size();
  const Vec2 size(cardSize.x + 60, picture->size.y);
  SceneObject& ribbon = AddGroup(card, "Ribbon", {0, cardSize.y / 2 - 20}, size);
  ribbon.Add<engine::Image>(picture);
  return AddLabel(ribbon, "Title", std::move(title), {0, kRibbonFaceRise}, size - Vec2(170, 0), Outlined(76));
}

Kit::Dialog Kit::MakeDialog(SceneObject& root, const DialogLook& look) const {
  root.transform().Stretch();
  // The scrim goes in before the card. The other way round, it would cover the card and take its
  // presses.
  AddScrim(root);
  SceneObject& card = AddGroup(root, "Card", Vec2(0), look.size);
  card.Add<engine::Image>(_assets->Picture("ui/panel"));

  // Without a ribbon the title is null and look.title is ignored, so callers that write to the
  // title must have asked for a ribbon.
  engine::Text* title = look.ribbon.empty() ? nullptr : &AddRibbon(card, look.ribbon, look.title);
  return {card, title, AddDialogAnimator(root, card)};
}

}  // namespace com::Vantrel
