/*
 * Hangs a badge on a button and stacks three icons of one size at its centre. The button's ad
 * component gets them as its indicators for a video that is available, unavailable or still
 * loading.
 */
#include "scene/ads/AdButton.h"

#include "ads/RewardedAdButton.h"
#include "engine/canvas/Image.h"
#include "scene/kit/Kit.h"
#include "ui/visuals/Rotate.h"

namespace com::Vantrel {
namespace {

constexpr float kBadgeSize = 54;
constexpr Vec2 kBadgeFromCorner{-16, -24};
constexpr float kSpinnerDegreesPerSecond = 360;

SceneObject& AddIcon(const Kit& kit, SceneObject& badge, std::string_view picture) {
  return kit.AddPicture(badge, picture, Vec2(0), Vec2(kBadgeSize)).object();
}

SceneObject& AddSpinner(const Kit& kit, SceneObject& badge) {
  SceneObject& spinner = AddIcon(kit, badge, "ui/spinner");
  // At 360 degrees per second this is one full turn a second.
  spinner.Add<Rotate>(kSpinnerDegreesPerSecond);
  return spinner;
}

}  // namespace

Ads::RewardedAdButton& MakeAdButton(const Kit& kit, SceneObject& button, PLACEMENTS_ENUM placement) {
  SceneObject& badge = AddGroup(button, "VideoBadge", kBadgeFromCorner);
  // Both anchors at (1, 1) tie the badge to the button's top right corner whatever the button's
  // size, so the offset of (-16, -24) moves it inwards from there.
  badge.transform().SetAnchors(Vec2(1), Vec2(1));

  auto& adButton = button.Add<Ads::RewardedAdButton>();
  adButton.config().placementId = placement;
  adButton.references() = {
      .availableIndicator = AddIcon(kit, badge, "icons/video"),
      .unavailableIndicator = AddIcon(kit, badge, "icons/no_video"),
      .loadingIndicator = AddSpinner(kit, badge),
  };
  return adButton;
}

}  // namespace com::Vantrel
