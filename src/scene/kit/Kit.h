#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "engine/canvas/Text.h"

namespace com::Vantrel {

class Assets;
class LabeledButton;
class LoadingBar;
class RectTransformAnimator;
struct Palette;

/// An object that only holds others. Positions here are anchored ones: from the parent's centre.
SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 position = Vec2(0), Vec2 size = Vec2(0));
/// An object that fills its parent's rectangle.
SceneObject& AddFullScreen(SceneObject& parent, std::string name);

/// Scales the object from nothing with a small overshoot when played in, and back to nothing when played out.
RectTransformAnimator& AddPopAnimator(SceneObject& object, float seconds = 0.3f);

/// The pieces that every screen is made of, so that all share one look. Small enough to copy into a template's recipe.
class Kit {
 public:
  struct ButtonLook {
    std::string_view color = "green";  ///< green, blue, orange, red, purple or grey
    std::string label = {};
    std::string_view icon = {};  ///< a name under icons/
    Vec2 position{0};
    Vec2 size{420, 130};
  };

  struct DialogLook {
    std::string title = {};
    std::string_view ribbon = "blue";  ///< blue, green or red; empty for no ribbon and no title
    Vec2 size{820, 900};
  };

  struct Dialog {
    SceneObject& card;
    engine::Text* title;
    /// On the root. Fades everything and pops the card; its stay run is a barely visible breath.
    RectTransformAnimator& animator;
  };

  explicit Kit(const Assets& assets) : _assets(&assets) {}

  const Assets& assets() const { return *_assets; }
  const Palette& palette() const;

  /// White with an ink outline, for any background.
  engine::Text::Style Outlined(float size) const;
  /// Ink, for light backgrounds.
  engine::Text::Style Plain(float size) const;
  /// As `Plain`, wrapping.
  engine::Text::Style Paragraph(float size) const;

  /// A child named after the picture, at its native size unless one is given.
  engine::Image& AddPicture(SceneObject& parent, std::string_view picture, Vec2 position = Vec2(0),
                            std::optional<Vec2> size = {}) const;
  engine::Text& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                         const engine::Text::Style& style) const;
  LabeledButton& AddButton(SceneObject& parent, std::string name, const ButtonLook& look) const;
  engine::Button& AddRoundButton(SceneObject& parent, std::string name, std::string_view color, std::string_view icon,
                                 Vec2 position) const;
  /// An empty bar, without a text.
  LoadingBar& AddBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size) const;
  engine::Image& AddDisc(SceneObject& parent, float diameter, Color color) const;
  /// A round face within a ring that drains. Gives the ring.
  engine::Image& AddDial(SceneObject& parent, Vec2 position, float diameter) const;
  /// Dims the whole screen and takes every press.
  engine::Image& AddScrim(SceneObject& parent) const;
  /// A banner across the top edge of a card. Gives its title.
  engine::Text& AddRibbon(SceneObject& card, std::string_view color, std::string title) const;
  /// Stretches `root` over its parent and gives it a scrim and a card in the middle.
  Dialog MakeDialog(SceneObject& root, const DialogLook& look) const;

 private:
  const Assets* _assets;
};

}  // namespace com::Vantrel
