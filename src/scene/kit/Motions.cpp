/*
 * Describes motion as poses, functions that set an object's transform from a progress value, and
 * hands them to AnimationStates to run. PopIn, Spin and Bob only make a pose; PlayWhenShown and
 * LoopWhileShown attach one to an object, once or in a loop. A pose refers to its object without
 * owning it, so it must not outlive it. The ornaments further down use the same poses or
 * ready-made components.
 */
#include "scene/kit/Motions.h"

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

constexpr float kPopSeconds = 0.35f;

struct Sparkle {
  Vec2 place;  ///< on a ring of radius 1
  float size;
  float framesPerSecond;
};

// Sizes are absolute; only the places scale with the radius that the caller gives.
constexpr Sparkle kSparkles[] = {
    {{-0.85f, 0.55f}, 110, 9},    {{0.9f, 0.62f}, 84, 11},   {{1.0f, -0.35f}, 120, 7.5f},
    {{-1.05f, -0.2f}, 70, 12.5f}, {{-0.6f, -0.75f}, 90, 10}, {{0.45f, -0.85f}, 64, 8.3f},
};

/// One full period as `t` goes from 0 to 1.
float Wave(float t) { return std::sin(2 * std::numbers::pi_v<float> * t); }

}  // namespace

// Each call adds another AnimationStates, so poses attached separately to one object should set
// different properties, or they would overwrite each other.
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
  // OutBack passes 1 before it settles there, which gives the overshoot and still ends at normal
  // size.
  return [&object](float t) { object.transform().SetLocalScale(Vec3(engine::Evaluate(engine::Ease::OutBack, t))); };
}

Pose Spin(SceneObject& object) {
  // Negative angles turn clockwise: a quarter of the way is -90 degrees. The end matches the
  // start, so the pose can loop without a jump.
  return [&object](float t) { object.transform().SetLocalRotation(engine::RotationZ(-360 * t)); };
}

Pose Bob(SceneObject& object, float height) {
  // The resting place is captured when the pose is made, not when it plays, so the object must be
  // in position first. With a height of 12 it is 12 above that place at t = 0.25 and 12 below at
  // 0.75.
  return [&object, height, rest = object.transform().anchoredPosition()](float t) {
    object.transform().SetAnchoredPosition(rest + Vec2(0, height * Wave(t)));
  };
}

void AddRays(const Kit& kit, SceneObject& parent, Vec2 position, float diameter, Color color, float speed) {
  engine::Image& rays = kit.AddPicture(parent, "ui/rays", position, Vec2(diameter));
  rays.color = color;
  rays.object().Add<Rotate>(speed);
}

void AddSparkles(const Kit& kit, SceneObject& parent, Vec2 position, float radius) {
  for (const Sparkle& sparkle : kSparkles) {
    auto& image = kit.AddPicture(parent, "ui/sparkle_sheet", position + radius * sparkle.place, Vec2(sparkle.size));
    image.material.effect = engine::Material::Effect::Flipbook;
    image.object().Add<FlipbookController>().config() = {
        .width = 4, .height = 2, .speed = sparkle.framesPerSecond, .maxFrames = 8};
  }
}

void AddConfetti(const Kit& kit, SceneObject& parent, Vec2 position) {
  const Palette& palette = kit.palette();
  // The systems share one position and differ only in colour, so their bursts mix into a single
  // cloud of 100 chips.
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
  const auto spring = [&stage](float t) {
    stage.transform().SetLocalScale(Vec3(engine::Evaluate(engine::Ease::OutElastic, t)));
  };
  // Bob is periodic, so running it to 2 gives two full bobs for each sway. At t = 0.75 the stage
  // is back at its resting height and tilted by -4 degrees. The stage already has its position
  // when Bob captures it.
  const auto drift = [&stage, bob = Bob(stage, 12)](float t) {
    bob(2 * t);
    stage.transform().SetLocalRotation(engine::RotationZ(4 * Wave(t)));
  };
  stage.Add<engine::AnimationStates>()
      .AddState({.name = "Spring", .duration = 1.1f, .pose = spring, .next = "Float"})
      .AddState({.name = "Float", .duration = 3, .pose = drift, .loops = true});
  return stage;
}

}  // namespace com::Vantrel
