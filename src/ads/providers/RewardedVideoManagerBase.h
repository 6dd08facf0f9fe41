#pragma once

#include <optional>
#include <string>

#include "ads/IRewardedVideoManager.h"

namespace com::Vantrel {

/// A provider: it adapts one ad service for the `RewardedVideoManager`. It pays for a video once the service has both
/// rewarded and closed it, in either order, so that a video closed early pays nothing.
class RewardedVideoManagerBase : public Component, public IRewardedVideoManager {
 public:
  const Event<std::string_view>& OnRewarded() const final { return _onRewarded; }
  const Event<>& OnAdAvailable() const final { return _onAdAvailable; }

 protected:
  /// Before the service is asked to show, which may answer at once. Forgets a video that never ended.
  void BeginVideo(std::string placement = {}) { _video = UnpaidVideo{.placement = std::move(placement)}; }
  /// The service's name for the placement, if it gives one, replaces the one that the video began with.
  void VideoRewarded(std::optional<std::string> placement = std::nullopt);
  void VideoClosed();

  Event<std::string_view> _onRewarded;
  Event<> _onAdAvailable;

 private:
  struct UnpaidVideo {
    std::string placement;
    bool wasRewarded = false;
    bool wasClosed = false;
  };

  void PayIfDue();

  /// None while no video of this provider's is showing, so that the service's other videos pay nothing.
  std::optional<UnpaidVideo> _video;
};

}  // namespace com::Vantrel
