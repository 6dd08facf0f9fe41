/*
 * Builds a pose that places each coin from the progress alone, so it keeps no state between frames
 * and may be evaluated at any point. Both ends are read anew on every call, so the coins follow a
 * source or target that moves.
 */
#include "scene/screens/CoinFlight.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/tween/Ease.h"
#include "scene/kit/Kit.h"

namespace com::Vantrel {
namespace {

// Must be at least 2, since the stagger divides by one less.
constexpr int kCoins = 10;
/// The share of the whole pose that one coin is in the air for.
constexpr float kFlightShare = 0.5f;
constexpr float kBurstRadius = 420;
/// Spreads any number of coins evenly around the circle.
constexpr float kGoldenAngle = 2.4f;
constexpr float kTargetBounce = 0.25f;

float Arch(float t) { return std::sin(std::numbers::pi_v<float> * t); }

void PoseCoin(Transform& coin, int index, Vec3 from, Vec3 to, float progress) {
  // Spreads the starts over the first half: coin 0 flies from 0 to 0.5, coin 9 from 0.5 to 1.
  const float start = (1 - kFlightShare) * static_cast<float>(index) / (kCoins - 1);
  const float t = engine::Clamp01((progress - start) / kFlightShare);
  const float angle = kGoldenAngle * static_cast<float>(index);
  const Vec3 burst = from + kBurstRadius * Vec3(std::cos(angle), std::sin(angle), 0);
  const float along = engine::Evaluate(engine::Ease::InSine, t);
  // Starts exactly at the source and ends exactly at the target, bending out towards the burst
  // point between them.
  coin.SetPosition(glm::mix(glm::mix(from, burst, t), glm::mix(burst, to, along), along));
  // A scale of zero hides the coin before it starts and after it lands; in mid-flight it peaks at
  // 1.2.
  coin.SetLocalScale(Vec3(0 < t && t < 1 ? 0.75f + 0.45f * Arch(t) : 0));
}

}  // namespace

Pose AddCoinFlight(const Kit& kit, SceneObject& parent, SceneObject& source, SceneObject& target) {
  std::vector<Transform*> coins;
  for (int index = 0; index < kCoins; ++index) coins.push_back(&kit.AddPicture(parent, "icons/coin").transform());

  // Source and target are held by reference and must outlive the pose.
  return [coins, &source, &target](float progress) {
    for (int index = 0; index < kCoins; ++index) {
      PoseCoin(*coins[index], index, source.transform().position(), target.transform().position(), progress);
    }
    const float landing = engine::Clamp01((progress - kFlightShare) / (1 - kFlightShare));
    // Three half-waves make three bounces of up to 1.25, and the scale is back at 1 when the pose
    // ends.
    target.transform().SetLocalScale(Vec3(1 + kTargetBounce * std::abs(Arch(3 * landing))));
  };
}

}  // namespace com::Vantrel
