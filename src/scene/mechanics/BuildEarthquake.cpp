/*
 * Sets up the earthquake service with its tuning, the transform it shakes and a warning sign on
 * the HUD. The sign starts hidden, and its pop in and out plays when it is shown.
 */
#include "engine/canvas/Image.h"
#include "engine/tween/Ease.h"
#include "mechanics/EarthQuake.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"
#include "scene/kit/Motions.h"

namespace com::Vantrel {
namespace {

constexpr float kSignPopSeconds = 0.2f;

EarthQuake::Config ReadTuning(const Assets& assets) {
  const AssetNode tuning = assets.Tuning("earthquake");
  const auto config = tuning.As<EarthQuake::Config>();
  // Each member is read again just for the check, so a key added to this tuning must be a positive
  // whole number too.
  for (const auto& [name, value] : tuning.Members()) ReadPositive<int>(value);
  return config;
}

/// The sign is shown for a known time, so it can ease out just before it is hidden.
SceneObject& AddSign(SceneBuilder& scene, float shownSeconds) {
  SceneObject& visuals = AddGroup(scene.layers.hud, "QuakeSign", {0, 725});
  SceneObject& sign = scene.kit.AddPicture(visuals, "ui/quake_sign", Vec2(0), Vec2(170)).object();
  PlayWhenShown(sign, shownSeconds, [&sign, shownSeconds](float progress) {
    // The nearer end sets the size. Shown for 1 second, the sign is 0.1 seconds from an end at
    // progress 0.1 and so halfway through its pop; from 0.2 to 0.8 it has full size.
    const float secondsFromEnds = std::min(progress, 1 - progress) * shownSeconds;
    const float scale = Evaluate(engine::Ease::OutBack, engine::Clamp01(secondsFromEnds / kSignPopSeconds));
    sign.transform().SetLocalScale(Vec3(scale));
  });
  visuals.SetActive(false);
  return visuals;
}

}  // namespace

void BuildEarthquake(SceneBuilder& scene) {
  auto& quake = scene.layers.otherServices.AddChild("EarthQuake").Add<EarthQuake>();
  quake.config() = ReadTuning(scene.assets);
  quake.references() = {
      .shakeTransform = scene.layers.boardShaker.transform(),
      .earthquakeVisuals = AddSign(scene, static_cast<float>(quake.config().shakeDuration) / 2),
  };
  // Comes after the assignment above, which replaces the whole struct and would wipe the link.
  scene.Link(quake.references().gridValidator);
}

}  // namespace com::Vantrel
