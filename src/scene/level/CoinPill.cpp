#include "scene/level/CoinPill.h"

#include "ads/RewardedAdButton.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "level/resources/ResourceDisplayUI.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/ads/AdButton.h"

namespace com::Vantrel {
namespace {

ResourceDisplayUI::Config LoadLabelConfig(const AssetNode& tuning) {
  const auto config = tuning.As<ResourceDisplayUI::Config>();
  try {
    static_cast<void>(fmt::format(fmt::runtime(config.displayFormat), 0));
  } catch (const fmt::format_error&) {
    tuning["displayFormat"].Fail("may hold no placeholder but {0}");
  }
  return config;
}

}  // namespace

SceneObject& AddCoinPill(const Kit& kit, SceneObject& parent) {
  SceneObject& pill = AddGroup(parent, "CoinPill", {296, 895});
  kit.AddPicture(pill, "ui/pill", Vec2(0), Vec2(220, 100));
  auto& display = pill.Add<ResourceDisplayUI>();
  display.config() = LoadLabelConfig(kit.assets().Tuning("resources")["coinLabel"]);
  display.references().valueText = kit.AddLabel(pill, "Coins", "", {32, 3}, {112, 80}, kit.Outlined(48));
  return kit.AddPicture(pill, "icons/coin", {-62, 2}, Vec2(76)).object();
}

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
