#pragma once

#include <string>

#include "ads/providers/RewardedVideoManagerBase.h"
#include "services/ads/IAdMediation.h"

namespace com::Vantrel {

/// The ad-mediation service as a provider. It pays once a video has been both rewarded and closed, in either order.
class LevelPlayRewardedVideoManager final : public RewardedVideoManagerBase {
 public:
  explicit LevelPlayRewardedVideoManager(IAdMediation& service) : _service(service) {}

  bool IsPlacementAvailable(std::string_view placement) override;
  bool ShowRewardedVideo(std::string_view placementName) override;

 private:
  /// A video that was shown and has not been paid for.
  struct UnpaidVideo {
    std::string placement = {};
    bool wasRewarded = false;
    bool wasClosed = false;
  };

  void OnStart() override;

  void OnAdRewarded(const IAdMediation::Placement& placement, const IAdMediation::AdInfo&);
  void OnAdClosed(const IAdMediation::AdInfo&);
  void OnAdAvailableEvent(const IAdMediation::AdInfo&) { _onAdAvailable.Raise(); }
  void PayIfDue();

  IAdMediation& _service;
  std::optional<UnpaidVideo> _video;
};

}  // namespace com::Vantrel
