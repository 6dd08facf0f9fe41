/*
 * Gives objects an entrance by adding an animator whose first state runs a pose function.
 */
#include "scene/mechanics/Entrances.h"

#include "engine/animation/AnimationStates.h"
#include "engine/tween/Ease.h"

namespace com::Vantrel {

// The animator is returned so that callers can add further states, such as an exit.
engine::AnimationStates& PlayWhenShown(SceneObject& object, float seconds, std::function<void(float)> pose) {
  return object.Add<engine::AnimationStates>().AddState({"Entrance", seconds, std::move(pose)});
}

void PopInWhenShown(SceneObject& object) {
  constexpr float kSeconds = 0.35f;
  PlayWhenShown(object, kSeconds, [&object](float progress) {
    object.transform().SetLocalScale(Vec3(Evaluate(engine::Ease::OutBack, progress)));
  });
}

}  // namespace com::Vantrel
