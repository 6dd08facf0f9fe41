/*
 * Gathers the components that give rewards for viewed ads on one object. It hangs below the
 * services and not below a screen, so switching a screen off does not switch off the rewards.
 */
#include "ads/rewards/AddExtraMovesOnAdsViewed.h"
#include "ads/rewards/FreeCoinsOnAdsViewed.h"
#include "ads/rewards/GetHintByWatchingAds.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/hints/HintPlaceable.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {

void BuildRewardReceivers(SceneBuilder& scene) {
  SceneObject& receivers = scene.layers.otherServices.AddChild("RewardReceivers");
  receivers.Add<FreeCoinsOnAdsViewed>();
  scene.Link(receivers.Add<GetHintByWatchingAds>().references().hintPlaceable);
  scene.Link(receivers.Add<AddExtraMovesOnAdsViewed>().references().levelMovesCounter);
}

}  // namespace com::Vantrel
