/*
 * Shows the publisher's rewarded ads and reports each accepted show to the mission analytics. The
 * placement name is settled before the show, then serves the payment, the log and the report.
 * Reward and close come through the callbacks handed over with the show and go on to the base
 * class.
 */
#include "ads/providers/OrvikAdsRewardedVideoManager.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/MainMission.h"
#include "analytics/missions/MissionData.h"
#include "core/CustomDebug.h"
#include "services/IMissionAnalytics.h"
#include "services/ads/IPublisherAds.h"

namespace com::Vantrel {
namespace {

constexpr std::string_view kDefaultPlacement = "default";
constexpr char kNetwork[] = "OrvikAds";

}  // namespace

// One readiness covers all placements, so the name is ignored.
bool OrvikAdsRewardedVideoManager::IsPlacementAvailable(std::string_view) { return _ads.IsRewardedReady(); }

bool OrvikAdsRewardedVideoManager::ShowRewardedVideo(std::string_view placementName) {
  if (!IsPlacementAvailable(placementName)) return false;
  // An empty name becomes "default", which none of the names in PLACEMENTS matches.
  _currentPlacement = placementName.empty() ? kDefaultPlacement : placementName;
  BeginVideo(_currentPlacement);
  const bool hasStarted = _ads.TryShowRewarded(
      _currentPlacement, *this, [this] { OnRewardReceived(); }, [this] { OnAdClosed(); });
  if (hasStarted) ReportShow();  // a show that the SDK refuses was never seen
  return hasStarted;
}

void OrvikAdsRewardedVideoManager::OnStart() {
  _ads.onRewardedStatusChanged().Subscribe(*this, &OrvikAdsRewardedVideoManager::OnRewardedStatusChanged);
}

void OrvikAdsRewardedVideoManager::ReportShow() const {
  const MainMission mission = MainMission::Current();
  // An attempt below 1, such as 0, is reported as 1.
  const ParamDictionary extraData =
      MissionData(mission.level, ANALYTICS_CONSTANTS::MainType, mission.name(), std::max(mission.attempt, 1));
  _analytics.RewardVideoShown(_currentPlacement, kNetwork, mission.level, &extraData);
}

void OrvikAdsRewardedVideoManager::OnRewardedStatusChanged(bool isReady) {
  // Losing readiness raises nothing, as the provider interface has no event for it; listeners
  // learn of it when they next ask.
  if (isReady) _onAdAvailable.Raise();
}

void OrvikAdsRewardedVideoManager::OnRewardReceived() {
  CustomDebug::Log(fmt::format("[{}] Reward received for {}", kNetwork, _currentPlacement));
  // No name is passed, so the one given to BeginVideo is paid.
  VideoRewarded();
}

}  // namespace com::Vantrel
