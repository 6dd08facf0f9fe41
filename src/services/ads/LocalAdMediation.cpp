/*
 * Plays the part of the mediation service as a small state machine. Starting up and failing to
 * show are finished by later ticks, while a video that plays ends through its callback. Each of
 * these paths, unless the start fails, leads back to the ready phase and a fresh report on
 * availability.
 */
#include "services/ads/LocalAdMediation.h"

#include "services/ads/PlaceholderVideo.h"

namespace com::Vantrel {
namespace {

constexpr int kStartUpFrames = 3;
constexpr std::string_view kDefaultPlacement = "DefaultRewardedVideo";
const IAdMediation::AdInfo kAdInfo{"placeholder"};

}  // namespace

// Outside the ready phase the change is only stored, and is reported when the next ad loads.
void LocalAdMediation::SetHasAds(bool hasAds) {
  _hasAds = hasAds;
  if (_phase == Phase::Ready) ReportAvailability();
}

void LocalAdMediation::Tick() {
  // With 3 frames to wait, the count goes 2, 1, 0 and the third tick after the start finishes it.
  if (_phase == Phase::Starting && --_framesToStart == 0) FinishStarting();
  if (_phase == Phase::FailingToShow) FailToShow();
}

void LocalAdMediation::Init(std::string appKey, std::optional<std::string> userId, std::vector<AdFormat> formats) {
  _calls.appKey = std::move(appKey);
  _calls.userId = std::move(userId);
  _calls.formats = std::move(formats);
  _phase = Phase::Starting;
  _framesToStart = kStartUpFrames;
}

bool LocalAdMediation::IsRewardedVideoAvailable() const { return _phase == Phase::Ready && _hasAds; }

bool LocalAdMediation::IsRewardedVideoPlacementCapped(std::string_view placementName) const {
  return _script.cappedPlacements.contains(placementName);
}

void LocalAdMediation::ShowRewardedVideo() { ShowRewardedVideo(kDefaultPlacement); }

void LocalAdMediation::ShowRewardedVideo(std::string_view placementName) {
  // Recorded before any check, so requests that show nothing are listed too.
  const Placement placement{_calls.shownPlacements.emplace_back(placementName)};
  if (!IsRewardedVideoAvailable()) return;
  if (_script.failsToShow || _video.IsShowing()) {
    // The failure is raised by a tick, not inside this call, so the caller has returned before its
    // handlers run.
    _phase = Phase::FailingToShow;
    return;
  }
  // Set before the events are raised, so a handler that asks already finds no ad available.
  _phase = Phase::Showing;
  // The callback holds its own copy of the placement, because it runs after this method's local is
  // gone.
  _video.Play([this, placement](bool wasWatched) { EndVideo(placement, wasWatched); });
  _events.onAdOpened.Raise(kAdInfo);
  _events.onImpressionDataReady.Raise({kAdInfo.adNetwork, placement.name, "{}"});
}

void LocalAdMediation::FinishStarting() {
  if (_script.failsToStart) {
    _phase = Phase::Off;
    _events.onInitFailed.Raise({"The service could not be reached"});
    return;
  }
  _events.onInitSuccess.Raise({"local"});
  LoadNextAd();
}

void LocalAdMediation::FailToShow() {
  _events.onAdShowFailed.Raise({"The video could not be played"}, kAdInfo);
  LoadNextAd();
}

// The script picks which side of closing the reward falls on; an unwatched video gives none. The
// phase stays as it was until the last event is out, so a handler cannot start the next video from
// here.
void LocalAdMediation::EndVideo(const Placement& placement, bool wasWatched) {
  if (wasWatched && !_script.rewardsAfterClosing) _events.onAdRewarded.Raise(placement, kAdInfo);
  _events.onAdClosed.Raise(kAdInfo);
  if (wasWatched && _script.rewardsAfterClosing) _events.onAdRewarded.Raise(placement, kAdInfo);
  LoadNextAd();
}

// The phase changes first, so a handler of the availability event can show an ad at once.
void LocalAdMediation::LoadNextAd() {
  _phase = Phase::Ready;
  ReportAvailability();
}

void LocalAdMediation::ReportAvailability() {
  if (_hasAds) {
    _events.onAdAvailable.Raise(kAdInfo);
  } else {
    _events.onAdUnavailable.Raise();
  }
}

}  // namespace com::Vantrel
