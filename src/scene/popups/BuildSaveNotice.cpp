#include "engine/canvas/Image.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Palette.h"
#include "ui/widgets/SaveNotice.h"

namespace com::Vantrel {

// Between the top bar and the board, where it hides nothing that the player drags.
void BuildSaveNotice(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  constexpr Vec2 kSize{1000, 120};
  SceneObject& line = AddGroup(scene.layers.notices, "SaveNotice", {0, 550}, kSize);
  auto& strip = line.Add<engine::Image>(nullptr, kit.palette().ink.WithAlpha(0.85f));
  engine::Text::Style style = kit.Outlined(40);
  style.wraps = true;
  auto& text = kit.AddLabel(line, "Text", "", Vec2(0), kSize - Vec2(60, 20), style);
  auto& notice = scene.layers.notices.Add<SaveNotice>();
  notice.references() = {strip, text};
}

}  // namespace com::Vantrel
