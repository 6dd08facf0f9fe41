/*
 * Adds ornaments under a parent: rays, sparkles, confetti, a floating stage and a dial. All but
 * the dial leave their motion to components set up here, so callers have nothing to update per
 * frame. The dial is still, and its ring is returned for the caller to drive.
 */
#include "scene/kit/Flourishes.h"

#include <cmath>
#include <numbers>

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"
#include "ui/visuals/FlipbookController.h"
#include "ui/visuals/Rotate.h"

namespace com::Vantrel {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

struct Sparkle {
  Vec2 place;  ///< on a ring of radius 1
  float size;
  float framesPerSecond;
};

// The places lie only roughly on the ring, at about 0.96 to 1.09 from its centre, which looks
// scattered. The frame rates all differ, so the sparkles drift out of step: 8 frames last 0.89 s
// at 9 per second but 0.64 s at 12.5.
constexpr Sparkle kSparkles[] = {
    {{-0.85f, 0.55f}, 110, 9},    {{0.9f, 0.62f}, 84, 11},   {{1.0f, -0.35f}, 120, 7.5f},
    {{-1.05f, -0.2f}, 70, 12.5f}, {{-0.6f, -0.75f}, 90, 10}, {{0.45f, -0.85f}, 64, 8.3f},
};

engine::Image& AddDisc(const Kit& kit, SceneObject& parent, float diameter, Color color) {
  engine::Image& disc = kit.AddPicture(parent, "ui/disc", Vec2(0), Vec2(diameter));
  disc.color = color;
  return disc;
}

}  // namespace

void AddRays(const Kit& kit, SceneObject& parent, Vec2 position, float diameter, Color color, float speed) {
  engine::Image& rays = kit.AddPicture(parent, "ui/rays", position, Vec2(diameter));
  rays.color = color;
  rays.object().Add<Rotate>(speed);
}

void AddSparkles(const Kit& kit, SceneObject& parent, Vec2 position, float radius) {
  for (const Sparkle& sparkle : kSparkles) {
    // With a radius of 200, the first sparkle sits 170 to the left of the position and 110 above
    // it.
    auto& image = kit.AddPicture(parent, "ui/sparkle_sheet", position + radius * sparkle.place, Vec2(sparkle.size));
    image.material.effect = engine::Material::Effect::Flipbook;
    // A sheet of 4 by 2 cells holds 8 frames, so maxFrames must change along with the grid.
    image.object().Add<FlipbookController>().config() = {
        .width = 4, .height = 2, .speed = sparkle.framesPerSecond, .maxFrames = 8};
  }
}

void AddConfetti(const Kit& kit, SceneObject& parent, Vec2 position) {
  const Palette& palette = kit.palette();
  // A system has one start colour, so each colour gets its own. Five bursts of 20 make 100 chips.
  for (const Color color : {palette.sun, palette.red, palette.green, palette.blue, palette.white}) {
    AddGroup(parent, "Confetti", position)
        .Add<engine::ParticleSystem>(engine::ParticleSystem::Settings{
            .sprite = kit.assets().Picture("effects/chip"),
            .startColor = color,
            .burst = 20,
            .lifetime = {1.6f, 2.6f},
            .speed = {550, 1100},
            .size = {24, 44},
            .heading = {25, 155},
            .spin = {-400, 400},
            .gravity = {0, -1000},
            .playsOnEnable = true,
        });
  }
}

SceneObject& AddFloatingStage(SceneObject& parent, Vec2 position) {
  SceneObject& stage = AddGroup(parent, "Stage", position);
  // The reference to the stage stays valid because the component that holds this pose sits on the
  // stage itself. The elastic ease ends at 1, so the floating state, which leaves the scale alone,
  // starts at full size.
  const auto spring = [&stage](float t) {
    stage.transform().SetLocalScale(Vec3(engine::Evaluate(engine::Ease::OutElastic, t)));
  };
  // In one loop the stage bobs twice by 12 units and tilts once by 4 degrees each way. Both sines
  // complete whole periods, so the loop closes without a jump. At t = 0.125 the first sine is at
  // its peak and the stage is 12 units up.
  const auto drift = [&stage, position](float t) {
    stage.transform()
        .SetAnchoredPosition(position + Vec2(0, 12 * std::sin(2 * kFullTurn * t)))
        .SetLocalRotation(engine::RotationZ(4 * std::sin(kFullTurn * t)));
  };
  stage.Add<engine::AnimationStates>()
      .AddState({.name = "Spring", .duration = 1.1f, .pose = spring, .next = "Float"})
      .AddState({.name = "Float", .duration = 3, .pose = drift, .loops = true});
  return stage;
}

engine::Image& AddDial(const Kit& kit, SceneObject& parent, Vec2 position, float diameter) {
  constexpr float kOutline = 6;
  const Palette& palette = kit.palette();
  SceneObject& dial = AddGroup(parent, "Dial", position);
  AddDisc(kit, dial, diameter, palette.ink);
  // The outline is taken off both sides. A diameter of 100 gives a ring of 88 under a face of 70,
  // so 9 units of ring show inside 6 of ink.
  engine::Image& ring = AddDisc(kit, dial, diameter - 2 * kOutline, palette.sun);
  ring.fill = engine::Image::Fill::Radial;
  AddDisc(kit, dial, 0.7f * diameter, palette.navy);
  return ring;
}

}  // namespace com::Vantrel
