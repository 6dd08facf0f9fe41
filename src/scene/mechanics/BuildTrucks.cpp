/*
 * Builds four trucks of different bed sizes and hands them to the TruckSetup on their layer. Each
 * truck is an inactive object with a body picture, two exhaust pipes and an animator. Firing the
 * ignition trigger runs one pose function that shakes the body and switches the pipes, after which
 * the animator goes back to its parked state.
 */
#include <cmath>

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/trucks/Truck.h"
#include "mechanics/trucks/TruckSetup.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {
namespace {

using Pipes = std::array<engine::ParticleSystem*, 2>;

/// From the centre of the bed to that of the picture, which also has the cab.
constexpr Vec2 kPictureOffset{0, 76};
// How far below the bed's lower edge the pipes sit.
constexpr float kTailgateDepth = 40;

/// As long as the drive in. The pipes stop early enough for their last puffs to fade before the truck has parked.
constexpr float kIgnitionSeconds = 2.4f;
constexpr float kSmokingShare = 0.72f;
constexpr float kShudderWidth = 4;
constexpr float kShudders = 26;

engine::ParticleSystem& AddPipe(const Kit& kit, SceneObject& exhaust, Vec2 position) {
  return AddGroup(exhaust, "Pipe", position, {16, 0})
      .Add<engine::ParticleSystem>(engine::ParticleSystem::Settings{
          .sprite = kit.assets().Picture("effects/puff"),
          .startColor = kit.palette().cream.WithAlpha(0.85f),
          .rate = 24,
          .lifetime = {0.45f, 0.65f},
          .speed = {110, 220},
          .size = {44, 70},
          .heading = {240, 300},
          .spin = {-70, 70},
          .growth = 2.1f,
      });
}

void PoseIgnition(Transform& body, const Pipes& pipes, float progress) {
  // The factor 1 - progress lets the shudder die away, so the body ends exactly on its usual
  // offset. The 26 swings in 2.4 seconds are about 11 a second.
  const float swing = std::sin(progress * kShudders * glm::two_pi<float>()) * (1 - progress);
  body.SetAnchoredPosition(kPictureOffset + Vec2(swing * kShudderWidth, 0));
  for (engine::ParticleSystem* pipe : pipes) progress < kSmokingShare ? pipe->Play() : pipe->Stop();
}

SceneObject& AddTruck(SceneBuilder& scene, const std::string& name, Vec2 bedSize) {
  SceneObject& object = AddGroup(scene.layers.trucks, name);
  SceneObject& exhaust = AddGroup(object, "Exhaust", {0, -bedSize.y / 2 - kTailgateDepth});
  const Pipes pipes{&AddPipe(scene.kit, exhaust, {-bedSize.x / 3, 0}),
                    &AddPipe(scene.kit, exhaust, {bedSize.x / 3, 0})};
  // The name also picks the picture, so "truck_3x3" needs "trucks/truck_3x3".
  Transform& body = scene.kit.AddPicture(object, "trucks/" + name, kPictureOffset).transform();

  const std::string ignition(Truck::kIgnitionTrigger);
  const auto pose = [&body, pipes](float progress) { PoseIgnition(body, pipes, progress); };
  auto& animator = object.Add<engine::AnimationStates>();
  animator.AddState({"Parked"})
      .AddState({.name = ignition, .duration = kIgnitionSeconds, .pose = pose, .next = "Parked"})
      .AddTransition(ignition, ignition);

  // The exhaust is handed over because it starts hidden: the ignition pose plays the pipes but
  // does not activate their group.
  object.Add<Truck>().references() = {animator, exhaust};
  exhaust.SetActive(false);
  object.SetActive(false);
  return object;
}

}  // namespace

void BuildTrucks(SceneBuilder& scene) {
  auto& trucks = scene.layers.trucks.Add<TruckSetup>().references();
  trucks = {
      .truck_3X3 = AddTruck(scene, "truck_3x3", {420, 420}),
      .truck_5X5 = AddTruck(scene, "truck_5x5", {700, 700}),
      .truck_6X7 = AddTruck(scene, "truck_6x7", {700, 805}),
      .truck_8X9 = AddTruck(scene, "truck_8x9", {800, 800}),
  };
  // Must follow the assignment, which would otherwise reset this reference.
  scene.Link(trucks.levelMovesCounter);
}

}  // namespace com::Vantrel
