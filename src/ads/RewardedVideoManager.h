#pragma once

#include <vector>

#include "ads/IRewardedVideoManager.h"
#include "core/Singleton.h"

namespace com::Vantrel {

class RewardedVideoManagerBase;

/// The game's one way to rewarded videos. It shows them through the best provider that has an ad, and passes on what
/// any provider signals.
class RewardedVideoManager final : public Singleton<RewardedVideoManager>, public IRewardedVideoManager {
 public:
  struct References {
    /// The first has the highest priority. A slot may be empty.
    std::vector<Handle<RewardedVideoManagerBase>> adProvidersPriorityOrder;
  };

  struct State {
    Handle<RewardedVideoManagerBase> currentRewardedAdsManager;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  /// Also makes the first provider that has the ad the current one.
  bool IsPlacementAvailable(std::string_view placement) override;
  /// Stays with the current provider for as long as that has an ad.
  bool ShowRewardedVideo(std::string_view placementName) override;
  const Event<std::string_view>& OnRewarded() const override { return _onRewardedSubscriber; }
  const Event<>& OnAdAvailable() const override { return _onAdAvailableSubscriber; }

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override;

  void InitializeProviders();
  void FindAvailableAdProvider(std::string_view placement);
  void CheckForHigherPriorityProvider(std::string_view placement);
  bool SwitchToFirstWithAd(std::string_view placement, int endIndex);
  bool CurrentProviderHasAd(std::string_view placement) const;
  int GetProviderIndex(const Handle<RewardedVideoManagerBase>& provider) const;
  void HandleProviderAdAvailable();
  void HandleProviderRewarded(std::string_view placement);

  References _references;
  State _state;
  Event<std::string_view> _onRewardedSubscriber;
  Event<> _onAdAvailableSubscriber;
};

}  // namespace com::Vantrel
