/*
 * Connects the events of one mediation service to the provider base, dropping the ad details that
 * payment does not need.
 */
#pragma once

#include "ads/providers/RewardedVideoManagerBase.h"
#include "services/ads/IAdMediation.h"

namespace com::Vantrel {

/// The ad-mediation service as a provider.
class LevelPlayRewardedVideoManager final : public RewardedVideoManagerBase {
 public:
  explicit LevelPlayRewardedVideoManager(IAdMediation& service) : _service(service) {}

  bool IsPlacementAvailable(std::string_view placement) override;
  bool ShowRewardedVideo(std::string_view placementName) override;

 private:
  void OnStart() override;

  void OnAdRewarded(const IAdMediation::Placement& placement, const IAdMediation::AdInfo&);
  // Closing alone pays nothing, as the base also waits for the reward.
  void OnAdClosed(const IAdMediation::AdInfo&) { VideoClosed(); }
  void OnAdAvailableEvent(const IAdMediation::AdInfo&) { _onAdAvailable.Raise(); }

  // Held by reference, so the service must outlive this provider.
  IAdMediation& _service;
};

}  // namespace com::Vantrel
