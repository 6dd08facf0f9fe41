#include "ads/RewardedAdButton.h"
#include "engine/canvas/Button.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/ads/AdButton.h"
#include "scene/level/CoinPill.h"

namespace com::Vantrel {

void BuildCoinPill(SceneBuilder& scene) {
  AddCoinPill(scene.kit, scene.layers.hud);
  SceneObject& freeCoins =
      scene.kit.AddRoundButton(scene.layers.hud, "FreeCoinsButton", "green", "plus", {468, 892}).object();
  Ads::RewardedAdButton& video = MakeAdButton(scene.kit, freeCoins, PLACEMENTS_ENUM::FREE_COINS);
  // Its top corner is the screen's, so the video badge goes to the bottom one.
  Transform& badge = video.references().availableIndicator->parent()->transform();
  badge.SetAnchors({1, 0}, {1, 0}).SetAnchoredPosition({-20, 26}).SetLocalScale(Vec3(0.9f));
}

}  // namespace com::Vantrel
