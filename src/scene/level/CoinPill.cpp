/*
 * Builds the coin display from a pill, a number text and a coin icon, and checks the tuned number
 * format before the display gets it.
 */
#include "scene/level/CoinPill.h"

#include "engine/canvas/Image.h"
#include "level/resources/ResourceDisplayUI.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"

namespace com::Vantrel {
namespace {

ResourceDisplayUI::Config ReadLabelConfig(const AssetNode& tuning) {
  const auto config = tuning.As<ResourceDisplayUI::Config>();
  try {
    // A trial run with one argument: "{0}" passes, while "{1}" throws and is reported against
    // displayFormat.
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
  display.config() = ReadLabelConfig(kit.assets().Tuning("resources")["coinLabel"]);
  display.references().valueText = kit.AddLabel(pill, "Coins", "", {32, 3}, {112, 80}, kit.Outlined(48));
  // The coin spans -100 to -24, and the label's box begins at -24.
  return kit.AddPicture(pill, "icons/coin", {-62, 2}, Vec2(76)).object();
}

}  // namespace com::Vantrel
