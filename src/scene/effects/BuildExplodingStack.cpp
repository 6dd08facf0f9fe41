#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshRenderer.h"
#include "engine/physics/MeshStage.h"
#include "engine/system/Audio.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/effects/CartonMesh.h"
#include "ui/board/effects/ModelExploder.h"

namespace com::Vantrel {
namespace {

constexpr int kTiers = 3;
constexpr float kCartonSide = 110;
/// The gap keeps cartons that come loose together from starting in contact.
constexpr float kCartonPitch = kCartonSide + 3;
constexpr float kTiltDegrees = 28;
constexpr float kTurnDegrees = 32;

/// A square of cartons, one more each way for every tier further down. The tier is their layer, so the top goes first.
void AddTier(SceneObject& stack, int tier, const engine::MeshRef& mesh) {
  const Vec3 center = Vec3(tier, kTiers - 1, tier) / 2.0f;
  for (int x = 0; x <= tier; ++x) {
    for (int z = 0; z <= tier; ++z) {
      SceneObject& carton = stack.AddChild("Carton");
      carton.transform().SetLocalPosition((Vec3(x, kTiers - 1 - tier, z) - center) * kCartonPitch);
      carton.SetLayer(tier);
      carton.Add<engine::MeshRenderer>(mesh);
    }
  }
}

SceneObject& AddStack(SceneObject& parent, const Palette& palette) {
  SceneObject& stack = parent.AddChild("Stack");
  stack.transform().SetLocalRotation(glm::angleAxis(glm::radians(kTiltDegrees), Vec3(1, 0, 0)) *
                                     glm::angleAxis(glm::radians(kTurnDegrees), Vec3(0, 1, 0)));
  stack.Add<engine::MeshStage>();
  const std::array<Color, kTiers> tapes{palette.red, palette.teal, palette.cream};
  for (int tier = 0; tier < kTiers; ++tier) AddTier(stack, tier, MakeCartonMesh(kCartonSide, palette, tapes[tier]));
  return stack;
}

engine::ParticleSystem::Settings Dust(const Assets& assets) {
  return {.sprite = assets.Picture("effects/puff"),
          .startColor = assets.palette().cream,
          .burst = 22,
          .lifetime = {0.5f, 0.9f},
          .speed = {300, 720},
          .size = {80, 150},
          .spin = {-90, 90},
          .growth = 1.7f};
}

}  // namespace

// The stack is no part of play. It stays inactive, where it is neither drawn nor simulated.
void BuildExplodingStack(SceneBuilder& scene) {
  SceneObject& object = scene.layers.boardShaker.AddChild("ExplodingStack");
  object.SetActive(false);
  auto& dust = object.AddChild("Dust").Add<engine::ParticleSystem>(Dust(scene.assets));
  auto& exploder = object.Add<ModelExploder>();
  exploder.config() = scene.assets.Tuning("model_exploder").As<ModelExploder::Config>();
  exploder.references() = {.modelParent = AddStack(object, scene.assets.palette()).transform(),
                           .explosionEffect = dust,
                           .explosionSound = object.Add<engine::AudioSource>(scene.assets.FindSound("explosion"))};
}

}  // namespace com::Vantrel
