/*
 * Builds a round power-up button on a given object, both for the bar and for the preview in the
 * unlock popup. Layers for the locked, unlocked, available and unavailable cases are all created
 * at once and sorted into lists, from which PowerupUIItem picks what to show. The time disc and
 * the tapping hand sit beside the button, outside its canvas group, so fading the button leaves
 * them as they are.
 */
#include "scene/powerups/PowerupButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "powerups/bar/PowerupUIItem.h"
#include "powerups/tutorial/FTUEHandFxTap.h"
#include "scene/SceneLayers.h"
#include "scene/assets/Palette.h"
#include "scene/kit/Kit.h"
#include "scene/powerups/Hands.h"

namespace com::Vantrel {
namespace {

constexpr float kDiameter = 120;
constexpr Vec2 kFaceCenter{0, 7};

/// It shows through the button, which is faint while its power-up is in use.
engine::Image& AddTimeDisc(const Kit& kit, SceneObject& root) {
  // At 112 the disc ends 4 inside the button's rim.
  engine::Image& disc = kit.AddDisc(root, kDiameter - 8, kit.palette().sun);
  disc.fill = engine::Image::Fill::Radial;
  disc.fillAmount = 0;
  return disc;
}

void AddFace(const Kit& kit, SceneObject& button, PowerupUIItem::References& references) {
  references.toEnableWhenLocked = {kit.AddPicture(button, "ui/round_grey").object()};
  SceneObject& unlocked = AddGroup(button, "Unlocked");
  references.toEnableWhenUnlocked = {unlocked};
  references.toEnableWhenAvailable = {kit.AddPicture(unlocked, "ui/round_blue").object()};
  references.toEnableWhenNotAvailable = {kit.AddPicture(unlocked, "ui/round_green").object()};
  references.image = kit.AddPicture(unlocked, "icons/moves", kFaceCenter, Vec2(70));
  // The plus belongs to the same case as the green face, and is added after the icon so that it
  // lies over it.
  references.toEnableWhenNotAvailable.emplace_back(kit.AddPicture(unlocked, "icons/plus", {40, 46}, Vec2(44)).object());
  references.toEnableWhenLocked.emplace_back(kit.AddPicture(button, "icons/lock", kFaceCenter, Vec2(64)).object());
}

void AddCaption(const Kit& kit, SceneObject& button, PowerupUIItem::References& references) {
  SceneObject& caption = AddGroup(button, "Caption", {0, -66});
  // Scaled down, the pill measures about 120 by 46, which leaves room for the text's 104 by 40.
  kit.AddPicture(caption, "ui/pill", Vec2(0), Vec2(260, 100)).transform().SetLocalScale(Vec3(0.46f));
  references.text = kit.AddLabel(caption, "Text", "", {0, 1}, {104, 40}, kit.Outlined(32));
  references.toDisableWhenInUse = {caption};
}

}  // namespace

PowerupUIItem& MakePowerupButton(const Kit& kit, SceneObject& root) {
  auto& item = root.Add<PowerupUIItem>();
  auto& references = item.references();
  references.spotlight = root.Add<engine::Canvas>(sorting_order::kTutorial);
  // While enabled, this canvas lifts the button to the tutorial's sorting order, so it must start
  // disabled.
  references.spotlight->SetEnabled(false);
  references.progressImage = AddTimeDisc(kit, root);

  SceneObject& button = AddGroup(root, "Button", Vec2(0), Vec2(kDiameter));
  references.canvasGroup = button.Add<engine::CanvasGroup>();
  references.button = button.Add<engine::Button>();
  AddFace(kit, button, references);
  AddCaption(kit, button, references);
  references.ftueHandFxTap = AddTapHand(kit, root);
  return item;
}

}  // namespace com::Vantrel
