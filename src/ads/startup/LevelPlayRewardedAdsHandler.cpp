/*
 * Starts the ad-mediation service and writes what it reports to the log. OnStart validates the
 * integration, initialises the service for rewarded ads and subscribes to the outcome. Success
 * leads to EnableAds, which subscribes the tracing handlers to the ad events. Nothing here shows a
 * video or pays for one.
 */
#include "ads/startup/LevelPlayRewardedAdsHandler.h"

#include "core/CustomDebug.h"

namespace com::Vantrel {

void LevelPlayRewardedAdsHandler::OnStart() {
  _service.ValidateIntegration();
  // Rewarded is the only format asked for, in keeping with the interstitial and banner handlers
  // that nothing subscribes.
  _service.Init(_config.appKey, std::nullopt, {IAdMediation::AdFormat::Rewarded});
  _service.events().onInitSuccess.Subscribe(*this, &LevelPlayRewardedAdsHandler::SdkInitializationCompletedEvent);
  _service.events().onInitFailed.Subscribe(*this, &LevelPlayRewardedAdsHandler::SdkInitializationFailedEvent);
}

void LevelPlayRewardedAdsHandler::SdkInitializationCompletedEvent(const IAdMediation::Configuration& configuration) {
  Trace("Started", configuration.version);
  EnableAds();
}

// Called on a successful start, so a failed one leaves the ad events untraced.
void LevelPlayRewardedAdsHandler::EnableAds() {
  const IAdMediation::Events& events = _service.events();
  events.onImpressionDataReady.Subscribe(*this, &LevelPlayRewardedAdsHandler::ImpressionDataReadyEvent);
  events.onAdOpened.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdOpenedEvent);
  // The provider has its own subscriptions to the closed, available and rewarded events, so
  // changing these handlers alters the log and not the payment.
  events.onAdClosed.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdClosedEvent);
  events.onAdAvailable.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdAvailable);
  events.onAdUnavailable.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdUnavailable);
  events.onAdShowFailed.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdShowFailedEvent);
  events.onAdRewarded.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdRewardedEvent);
  events.onAdClicked.Subscribe(*this, &LevelPlayRewardedAdsHandler::RewardedVideoOnAdClickedEvent);
}

void LevelPlayRewardedAdsHandler::ImpressionDataReadyEvent(const IAdMediation::ImpressionData& impression) {
  // Logs a short summary first, then the impression's full data on a line of its own.
  Trace("Impression", fmt::format("{} at {}", impression.adNetwork, impression.placement));
  Trace("Impression data", impression.allData);
}

void LevelPlayRewardedAdsHandler::InterstitialOnAdDisplayFailedEvent(const Error& error) {
  engine::Log("[AdMediation] Interstitial not displayed: {}", error.message);
}

void LevelPlayRewardedAdsHandler::Trace(std::string_view what, std::string_view detail) {
  // A call with "Video closed" and "X" logs "[AdMediation] Video closed: X".
  CustomDebug::Log(fmt::format("[AdMediation] {}: {}", what, detail));
}

}  // namespace com::Vantrel
