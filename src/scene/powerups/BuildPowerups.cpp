/*
 * Creates the power-up controller and its three power-ups, each on a child object of its own and
 * set up from its part of the tuning. AddPowerup does what they have in common, and AddPlusMoves
 * adds the amount and the link to the moves counter.
 */
#include "level/LevelMovesCounter.h"
#include "powerups/PowerupController.h"
#include "powerups/Powerups.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"
#include "scene/assets/Content.h"
#include "scene/powerups/PowerupProfiles.h"

namespace com::Vantrel {
namespace {

template <class Kind>
Kind& AddPowerup(SceneBuilder& scene, PowerupController& controller, const AssetNode& tuning) {
  // The profile is read first because its name also becomes the name of the child object.
  const PowerupProfileRef profile = ReadPowerupProfile(tuning["profile"], scene.content.identities);
  auto& powerup = controller.object().AddChild(profile->name).Add<Kind>(profile);
  // The controller lists the power-ups in the order of these calls: plus moves, hint, reshuffle.
  controller.references().powerups.emplace_back(powerup);
  return powerup;
}

void AddPlusMoves(SceneBuilder& scene, PowerupController& controller, const AssetNode& tuning) {
  auto& powerup = AddPowerup<PlusTenMovesPowerup>(scene, controller, tuning);
  powerup.config().additionalMoves = ReadPositive<int>(tuning["additionalMoves"]);
  scene.Link(powerup.references().levelMovesCounter);
}

}  // namespace

void BuildPowerups(SceneBuilder& scene) {
  const AssetNode tuning = scene.assets.Tuning("powerups");
  auto& controller = scene.layers.otherServices.AddChild("Powerups").Add<PowerupController>();
  AddPlusMoves(scene, controller, tuning["plusMoves"]);
  AddPowerup<HintPowerup>(scene, controller, tuning["hint"]);
  AddPowerup<ReshufflePowerup>(scene, controller, tuning["reshuffle"]);
}

}  // namespace com::Vantrel
