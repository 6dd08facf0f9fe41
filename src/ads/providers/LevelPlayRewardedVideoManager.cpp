#include "ads/providers/LevelPlayRewardedVideoManager.h"

namespace com::Vantrel {

bool LevelPlayRewardedVideoManager::IsPlacementAvailable(std::string_view placement) {
  return _service.IsRewardedVideoAvailable() && !_service.IsRewardedVideoPlacementCapped(placement);
}

bool LevelPlayRewardedVideoManager::ShowRewardedVideo(std::string_view placementName) {
  if (!IsPlacementAvailable(placementName)) return false;
  _video = UnpaidVideo{};
  if (placementName.empty()) {
    _service.ShowRewardedVideo();
  } else {
    _service.ShowRewardedVideo(placementName);
  }
  return true;
}

void LevelPlayRewardedVideoManager::OnStart() {
  _service.events().onAdRewarded.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdRewarded);
  _service.events().onAdClosed.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdClosed);
  _service.events().onAdAvailable.Subscribe(*this, &LevelPlayRewardedVideoManager::OnAdAvailableEvent);
}

void LevelPlayRewardedVideoManager::OnAdRewarded(const IAdMediation::Placement& placement,
                                                 const IAdMediation::AdInfo&) {
  if (!_video) return;
  _video->placement = placement.name;
  _video->wasRewarded = true;
  PayIfDue();
}

void LevelPlayRewardedVideoManager::OnAdClosed(const IAdMediation::AdInfo&) {
  if (!_video) return;
  _video->wasClosed = true;
  PayIfDue();
}

void LevelPlayRewardedVideoManager::PayIfDue() {
  if (!_video->wasRewarded || !_video->wasClosed) return;
  const std::string placement = std::move(_video->placement);
  _video.reset();
  _onRewarded.Raise(placement);
}

}  // namespace com::Vantrel
