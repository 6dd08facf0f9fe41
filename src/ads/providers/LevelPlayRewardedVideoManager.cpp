/*
 * Offers the mediation service's videos through the provider interface, and feeds the service's
 * reward and close events to the base class, which decides when to pay. OnStart must have
 * subscribed before a show, or neither event arrives here.
 */
#include "ads/providers/LevelPlayRewardedVideoManager.h"

namespace com::Vantrel {

bool LevelPlayRewardedVideoManager::IsPlacementAvailable(std::string_view placement) {
  return _service.IsRewardedVideoAvailable() && !_service.IsRewardedVideoPlacementCapped(placement);
}

bool LevelPlayRewardedVideoManager::ShowRewardedVideo(std::string_view placementName) {
  if (!IsPlacementAvailable(placementName)) return false;
  // No name is given, since the reward event brings the service's own name for the placement.
  BeginVideo();
  if (placementName.empty()) {
    _service.ShowRewardedVideo();
  } else {
    _service.ShowRewardedVideo(placementName);
  }
  // Means that the service was asked to show; the outcome arrives through its events.
  return true;
}

void LevelPlayRewardedVideoManager::OnStart() {
  _service.events().onAdRewarded.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdRewarded);
  _service.events().onAdClosed.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdClosed);
  _service.events().onAdAvailable.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdAvailableEvent);
}

void LevelPlayRewardedVideoManager::OnAdRewarded(const IAdMediation::Placement& placement,
                                                 const IAdMediation::AdInfo&) {
  VideoRewarded(placement.name);
}

}  // namespace com::Vantrel
