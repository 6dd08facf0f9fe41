#include "scene/kit/Motions.h"

#include <cmath>
#include <numbers>

#include "engine/animation/AnimationStates.h"
#include "engine/tween/Ease.h"

namespace com::Vantrel {

namespace {

constexpr float kPopSeconds = 0.35f;

}  // namespace

engine::AnimationStates& PlayWhenShown(SceneObject& object, float seconds, Pose pose) {
  return object.Add<engine::AnimationStates>().AddState(
      {.name = "Entrance", .duration = seconds, .pose = std::move(pose)});
}

void LoopWhileShown(SceneObject& object, float seconds, Pose pose) {
  object.Add<engine::AnimationStates>().AddState(
      {.name = "Loop", .duration = seconds, .pose = std::move(pose), .loops = true});
}

void PopInWhenShown(SceneObject& object) { PlayWhenShown(object, kPopSeconds, PopIn(object)); }

Pose PopIn(SceneObject& object) {
  return [&object](float t) { object.transform().SetLocalScale(Vec3(engine::Evaluate(engine::Ease::OutBack, t))); };
}

Pose Spin(SceneObject& object) {
  return [&object](float t) { object.transform().SetLocalRotation(engine::RotationZ(-360 * t)); };
}

Pose Bob(SceneObject& object, float height) {
  return [&object, height, rest = object.transform().anchoredPosition()](float t) {
    object.transform().SetAnchoredPosition(rest + Vec2(0, height * std::sin(2 * std::numbers::pi_v<float> * t)));
  };
}

}  // namespace com::Vantrel
