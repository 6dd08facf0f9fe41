/*
 * Builds three progress bars for levels of three, four and five sub-levels and hands them to one
 * manager. Each bar is a masked track with a row of markers, and each marker stacks a pin, a star
 * and a current pin. The bars start inactive on the same spot, so one has to be activated before
 * it is seen. Their animations wait in an idle state for the flag or trigger that
 * SubLevelProgressionBar names.
 */
#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/particles/ParticleSystem.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/kit/Motions.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {
namespace {

using engine::Ease;

constexpr Vec2 kBarPosition{-65, 883};
/// The first and the last marker sit on the track's ends.
constexpr Vec2 kTrackSize{380, 36};

SceneObject& AddStar(const Kit& kit, SceneObject& marker) {
  SceneObject& star = kit.AddPicture(marker, "ui/star", {0, 3}, Vec2(74)).object();
  auto& sparks = star.Add<engine::ParticleSystem>(engine::ParticleSystem::Settings{
      .sprite = kit.assets().Picture("effects/spark"),
      .startColor = kit.palette().sun,
      .burst = 10,
      .lifetime = {0.4f, 0.7f},
      .speed = {120, 220},
      .size = {24, 44},
  });
  const auto spinIn = [&star, &sparks, spin = Spin(star)](float t) {
    // The burst belongs to the first pose, where t is exactly 0; later poses just turn and scale
    // the star.
    if (t == 0) sparks.Play();
    spin(engine::Evaluate(Ease::OutCubic, t));
    star.transform().SetLocalScale(Vec3(engine::Evaluate(Ease::OutBack, t, 5)));
  };
  star.Add<engine::AnimationStates>()
      .AddState({.name = "Idle"})
      .AddState({.name = "Complete", .duration = 0.7f, .pose = spinIn})
      .AddTransition(SubLevelProgressionBar::kCompleteFlag, "Complete");
  return star;
}

SceneObject& AddCurrentPin(const Kit& kit, SceneObject& marker) {
  SceneObject& pin = AddGroup(marker, "CurrentPin", {0, -8});
  kit.AddPicture(pin, "ui/pin_current", {0, 33}, Vec2(72));
  // The delay holds the pop back by 0.2 seconds after it is started.
  AddPopAnimator(pin, 0.4f).config().inAnimationDelay = 0.2f;
  pin.SetActive(false);
  return pin;
}

SubLevelIndicator AddMarker(const Kit& kit, SceneObject& markers, float x) {
  SceneObject& marker = AddGroup(markers, "Marker", {x, 0});
  kit.AddPicture(marker, "ui/pin", Vec2(0), Vec2(48)).color = kit.palette().sun;  // shows under the current pin
  // Braces evaluate their items from left to right, so the pin, the star and the current pin are
  // added in that order, on top of the sun-coloured pin.
  return {kit.AddPicture(marker, "ui/pin", Vec2(0), Vec2(48)).object(), AddStar(kit, marker),
          AddCurrentPin(kit, marker)};
}

engine::AnimationStates& AddOpening(SceneObject& bar) {
  return bar.Add<engine::AnimationStates>()
      .AddState({.name = "Idle"})
      .AddState({.name = "Opening", .duration = 0.5f, .pose = PopIn(bar)})
      .AddTransition(SubLevelProgressionBar::kOpenTrigger, "Opening");
}

SubLevelProgressionBar& AddBar(const Kit& kit, SceneObject& parent, int subLevels) {
  SceneObject& object = AddGroup(parent, fmt::format("ProgressionBar{}", subLevels));
  auto& bar = object.Add<SubLevelProgressionBar>();
  auto& references = bar.references();
  references.loadingBar = kit.AddBar(object, "Track", Vec2(0), kTrackSize);
  references.mask = references.loadingBar->object().Add<engine::RectMask>();
  // Half the track is 190, so the centre lies at 26 - 190 = -164 and the 52 wide piece starts
  // flush with the track's left end at -190. It hangs from the bar's object and not from the
  // track, so the track's mask does not clip it.
  references.fakeFillAtstart = kit.AddPicture(object, "ui/bar_fill", {26 - kTrackSize.x / 2, 0}, Vec2(52, 36)).object();
  references.commonStarAnim = AddGroup(object, "Markers");
  for (int index = 0; index < subLevels; ++index) {
    // Needs at least two sub-levels, as one would divide by zero. With three, along is 0, 0.5 and
    // 1, which puts the markers at -190, 0 and 190.
    const float along = static_cast<float>(index) / static_cast<float>(subLevels - 1);
    references.indicators.push_back(AddMarker(kit, *references.commonStarAnim, (along - 0.5f) * kTrackSize.x));
  }
  references.animator = AddOpening(object);
  object.SetActive(false);
  return bar;
}

}  // namespace

void BuildSubLevelBars(SceneBuilder& scene) {
  SceneObject& bars = AddGroup(scene.layers.hud, "SubLevelBars", kBarPosition);
  auto& references = bars.Add<SubLevelProgressionBarManager>().references();
  references.progressionBar_3 = AddBar(scene.kit, bars, 3);
  references.progressionBar_4 = AddBar(scene.kit, bars, 4);
  references.progressionBar_5 = AddBar(scene.kit, bars, 5);
}

}  // namespace com::Vantrel
