/*
 * Builds the pictured hand used by the tutorials, and a tapping version that wraps it in a group
 * with an animator and a canvas group.
 */
#include "scene/powerups/Hands.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "powerups/tutorial/FTUEHandFxTap.h"
#include "scene/kit/Kit.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kFingertip{50.0f / 180, 1 - 18.0f / 200};

}  // namespace

engine::Image& AddHandPicture(const Kit& kit, SceneObject& parent) {
  engine::Image& hand = kit.AddPicture(parent, "ui/hand");
  hand.transform().SetPivot(kFingertip).SetAnchoredPosition(Vec2(0));
  return hand;
}

FTUEHandFxTap& AddTapHand(const Kit& kit, SceneObject& parent) {
  SceneObject& object = AddGroup(parent, "TapHand", {20, -5});
  // The fingertip is the picture's pivot and lies on this group's centre, so it stays put when the
  // group is turned.
  object.transform().SetLocalRotation(engine::RotationZ(35));
  AddHandPicture(kit, object);

  auto& animator = object.Add<RectTransformAnimator>();
  animator.references().targetRectTransform = object.transform();
  animator.config() = {
      .scaleAnimationEnabled = true,
      .startScale = Vec3(1),
      .stayScaleAnimation = {{{0.4f, engine::Ease::InOutSine}, Vec3(1)}, Vec3(-0.18f)},
  };
  auto& hand = object.Add<FTUEHandFxTap>();
  hand.references() = {object.Add<engine::CanvasGroup>(), animator};
  return hand;
}

}  // namespace com::Vantrel
