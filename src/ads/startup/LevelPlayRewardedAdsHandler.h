/*
 * Pairs the start-up of the mediation service with a set of small handlers, most of which do no
 * more than log one event. OnStart reads the configuration and begins the start-up, and its result
 * decides whether the rewarded-video handlers are subscribed. The service is shared with the
 * rewarded-video provider, which listens to it independently.
 */
#pragma once

#include <string>

#include "core/Engine.h"
#include "services/ads/IAdMediation.h"

namespace com::Vantrel {

/// Starts the ad-mediation service for rewarded videos and traces its events. Rewards are the provider's business.
class LevelPlayRewardedAdsHandler final : public Component {
 public:
  // Fill this in before OnStart, which reads appKey when it initialises the service; a later
  // change has no effect on that start.
  struct Config {
    std::string appKey;
    std::string rewardedAdUnitId;
    // The lists name the bases, then the public, protected and private members, so a new public
    // field belongs in the second one to be visible to Boost.Describe.
    BOOST_DESCRIBE_CLASS(Config, (), (appKey, rewardedAdUnitId), (), ())
  };

  explicit LevelPlayRewardedAdsHandler(IAdMediation& service) : _service(service) {}

  Config& config() { return _config; }

 private:
  using AdInfo = IAdMediation::AdInfo;
  using Error = IAdMediation::Error;
  using Placement = IAdMediation::Placement;

  void OnStart() override;
  // Passes on both pausing and resuming, told apart by the flag.
  void OnApplicationPause(bool paused) override { _service.OnApplicationPause(paused); }

  void SdkInitializationCompletedEvent(const IAdMediation::Configuration& configuration);
  // Only leaves a trace: there is no retry here, and EnableAds is not called.
  void SdkInitializationFailedEvent(const Error& error) { Trace("Start-up failed", error.message); }
  void EnableAds();
  void ImpressionDataReadyEvent(const IAdMediation::ImpressionData& impression);

  // The rewarded-video handlers that get only an AdInfo log the ad's network, to tell which one
  // supplied the video.
  void RewardedVideoOnAdOpenedEvent(const AdInfo& ad) { Trace("Video opened", ad.adNetwork); }
  void RewardedVideoOnAdClosedEvent(const AdInfo& ad) { Trace("Video closed", ad.adNetwork); }
  void RewardedVideoOnAdAvailable(const AdInfo& ad) { Trace("Video available", ad.adNetwork); }
  // Subscribed with the others in EnableAds, but adds no line to the log.
  void RewardedVideoOnAdUnavailable() {}
  // The error's text is logged in place of the network, so the ad's details are ignored.
  void RewardedVideoOnAdShowFailedEvent(const Error& error, const AdInfo&) { Trace("Video failed", error.message); }
  // Logs the placement that the service names, which is also the name the provider pays under.
  void RewardedVideoOnAdRewardedEvent(const Placement& at, const AdInfo&) { Trace("Video rewarded", at.name); }
  void RewardedVideoOnAdClickedEvent(const Placement& at, const AdInfo&) { Trace("Video clicked", at.name); }

  // The game shows neither interstitials nor banners, so nothing subscribes these.
  void InterstitialOnAdLoadedEvent(const AdInfo& ad) { Trace("Interstitial loaded", ad.adNetwork); }
  void InterstitialOnAdLoadFailedEvent(const Error& error) { Trace("Interstitial not loaded", error.message); }
  void InterstitialOnAdDisplayedEvent(const AdInfo& ad) { Trace("Interstitial displayed", ad.adNetwork); }
  void InterstitialOnAdDisplayFailedEvent(const Error& error);
  void InterstitialOnAdClickedEvent(const AdInfo& ad) { Trace("Interstitial clicked", ad.adNetwork); }
  void InterstitialOnAdClosedEvent(const AdInfo& ad) { Trace("Interstitial closed", ad.adNetwork); }
  void InterstitialOnAdInfoChangedEvent(const AdInfo& ad) { Trace("Interstitial changed", ad.adNetwork); }
  void BannerOnAdLoadedEvent(const AdInfo& ad) { Trace("Banner loaded", ad.adNetwork); }
  void BannerOnAdLoadFailedEvent(const Error& error) { Trace("Banner not loaded", error.message); }
  void BannerOnAdClickedEvent(const AdInfo& ad) { Trace("Banner clicked", ad.adNetwork); }
  void BannerOnAdDisplayedEvent(const AdInfo& ad) { Trace("Banner displayed", ad.adNetwork); }
  void BannerOnAdCollapsedEvent(const AdInfo& ad) { Trace("Banner collapsed", ad.adNetwork); }
  void BannerOnAdLeftApplicationEvent(const AdInfo& ad) { Trace("Banner left the game", ad.adNetwork); }
  void BannerOnAdExpandedEvent(const AdInfo& ad) { Trace("Banner expanded", ad.adNetwork); }

  // Static, as it needs nothing from the component; both views are used up within the call.
  static void Trace(std::string_view what, std::string_view detail);

  // Held by reference, so the service must outlive this component.
  IAdMediation& _service;
  Config _config;
};

}  // namespace com::Vantrel
