/*
 * Runs one looping routine that starts a separate routine for each quake. A quake shows its
 * pulsing visuals, shakes the board, returns a block half-way through and hides the visuals again.
 * Only the loop's handle is kept, so stopping the loop leaves a quake that is under way running.
 */
#include "mechanics/EarthQuake.h"

#include "engine/tween/Tweens.h"
#include "level/GamePlayManager.h"
#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {
namespace {

constexpr float kSecondsBetweenQuakes = 10;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.5f;

bool IsGameOver() { return GamePlayManager::Instance()->isGameOver; }

}  // namespace

void EarthQuake::Initialize() {
  // Without this, a second call would leave two loops counting, and quakes would come twice as
  // often.
  _earthquakeLoop.Stop();
  _earthquakeLoop = StartRoutine(QuakeRegularly());
}

void EarthQuake::ResetEarthquake() {
  _earthquakeLoop.Stop();
  HideVisuals();
}

// The pulse would go on unseen, and keep the game from resting between quakes.
void EarthQuake::HideVisuals() {
  _references.earthquakeVisuals->SetActive(false);
  engine::Tweens::Kill(_references.earthquakeVisuals->transform());
}

void EarthQuake::TriggerEarthQuake() {
  engine::Log("Earthquake triggered!");
  StartRoutine(Quake());
}

void EarthQuake::StartPulsing(Transform& target) {
  engine::Tweens::Kill(target);
  target.SetLocalScale(Vec3(1));  // from wherever the last pulse was cut off, the swing would shrink quake by quake
  engine::Tweens::Scale(target, Vec3(kPulseScale), kPulseSeconds)
      .SetLoops(engine::kForever, engine::LoopMode::Yoyo)
      .SetEase(engine::Ease::InOutSine);
}

engine::Routine EarthQuake::QuakeRegularly() {
  // Read before each wait, so a game that ends during the ten seconds still gets one trigger.
  // Quake() checks again and then neither shakes nor throws.
  while (!IsGameOver()) {
    co_await engine::Wait(kSecondsBetweenQuakes);
    // Nothing waits for the quake to finish, so the ten seconds run from start to start, however
    // long the shake is.
    TriggerEarthQuake();
  }
}

engine::Routine EarthQuake::Quake() {
  _references.earthquakeVisuals->SetActive(true);
  StartPulsing(_references.earthquakeVisuals->transform());
  if (!IsGameOver()) {
    Shake();
    // The cast comes before the division: a duration of 3 waits 1.5 seconds, where whole numbers
    // would give 1.
    co_await engine::Wait(static_cast<float>(_config.shakeDuration) / 2);
    if (!IsGameOver()) ThrowBoxBack();
  }
  HideVisuals();
}

void EarthQuake::Shake() {
  engine::Tweens::ShakePosition(
      *_references.shakeTransform, static_cast<float>(_config.shakeDuration),
      {.strength = static_cast<float>(_config.shakeStrength), .vibrato = _config.maxShakeIntensity});
}

void EarthQuake::ThrowBoxBack() {
  _references.gridValidator->PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation();
  engine::Log("Earthquake finished!");
}

}  // namespace com::Vantrel
