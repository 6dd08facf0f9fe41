/*
 * Joins the publisher's ads, the mission analytics and the provider base, remembering the
 * placement between a show and its reward.
 */
#pragma once

#include <string>

#include "ads/providers/RewardedVideoManagerBase.h"

namespace com::Vantrel {

// Only references to these two are held here, so their declarations are enough.
class IMissionAnalytics;
class IPublisherAds;

/// The publisher's rewarded ads as a provider.
class OrvikAdsRewardedVideoManager final : public RewardedVideoManagerBase {
 public:
  OrvikAdsRewardedVideoManager(IPublisherAds& ads, IMissionAnalytics& analytics) : _ads(ads), _analytics(analytics) {}

  bool IsPlacementAvailable(std::string_view placement) override;
  bool ShowRewardedVideo(std::string_view placementName) override;

 private:
  void OnStart() override;

  void ReportShow() const;
  void OnRewardedStatusChanged(bool isReady);
  void OnRewardReceived();
  void OnAdClosed() { VideoClosed(); }

  IPublisherAds& _ads;
  IMissionAnalytics& _analytics;
  // An owned copy, since the reward may come after the caller's string_view has ceased to be
  // valid.
  std::string _currentPlacement;
};

}  // namespace com::Vantrel
