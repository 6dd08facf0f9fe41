/*
 * Each rewarded ad runs on the shared placeholder video, and the ad counts as unloaded from the
 * start of playback until the callbacks have run.
 */
#include "services/ads/LocalPublisherAds.h"

#include "services/ads/PlaceholderVideo.h"

namespace com::Vantrel {

void LocalPublisherAds::SetHasAds(bool hasAds) {
  _hasAds = hasAds;
  _onRewardedStatusChanged.Raise(IsRewardedReady());
}

bool LocalPublisherAds::TryShowRewarded(std::string_view placement, const engine::Tracked& owner,
                                        std::function<void()> onRewarded, std::function<void()> onClosed) {
  if (!IsRewardedReady() || _script.refusesToShow || _video.IsShowing()) return false;
  _shownPlacements.emplace_back(placement);
  SetLoaded(false);
  _video.Play([this, caller = engine::Handle<const engine::Tracked>(owner), onRewarded, onClosed](bool wasWatched) {
    // A reward comes before the close. The owner is checked again for the second call because
    // onRewarded may have destroyed it.
    if (caller && wasWatched) onRewarded();
    if (caller) onClosed();
    SetLoaded(true);
  });
  return true;
}

void LocalPublisherAds::SetLoaded(bool isLoaded) {
  _isLoaded = isLoaded;
  _onRewardedStatusChanged.Raise(IsRewardedReady());
}

}  // namespace com::Vantrel
