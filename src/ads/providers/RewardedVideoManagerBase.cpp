/*
 * Collects the reward and close signals of one video and raises its reward once, when the second
 * of them arrives.
 */
#include "ads/providers/RewardedVideoManagerBase.h"

namespace com::Vantrel {

void RewardedVideoManagerBase::VideoRewarded(std::optional<std::string> placement) {
  // After payment the video is gone, so a repeated signal is dropped here.
  if (!_video) return;
  if (placement) _video->placement = std::move(*placement);
  _video->wasRewarded = true;
  PayIfDue();
}

void RewardedVideoManagerBase::VideoClosed() {
  if (!_video) return;
  _video->wasClosed = true;
  PayIfDue();
}

void RewardedVideoManagerBase::PayIfDue() {
  if (!_video->wasRewarded || !_video->wasClosed) return;
  const std::string placement = std::move(_video->placement);  // a payer may ask for the next video
  _video.reset();
  _onRewarded.Raise(placement);
}

}  // namespace com::Vantrel
