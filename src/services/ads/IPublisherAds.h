#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Event.h"

namespace com::Vantrel {

/// The rewarded ads of the publisher's SDK.
class IPublisherAds {
 public:
  virtual bool IsRewardedReady() const = 0;
  virtual const engine::Event<bool>& onRewardedStatusChanged() const = 0;

  /// True when the ad was started. The calls are skipped once their owner is destroyed.
  virtual bool TryShowRewarded(std::string_view placement, const engine::Tracked& owner,
                               std::function<void()> onRewarded, std::function<void()> onClosed) = 0;

 protected:
  ~IPublisherAds() = default;
};

}  // namespace com::Vantrel
