#pragma once

#include "ads/IRewardedVideoManager.h"

namespace com::Vantrel {

/// A provider: it adapts one ad service for the `RewardedVideoManager`.
class RewardedVideoManagerBase : public Component, public IRewardedVideoManager {
 public:
  const Event<std::string_view>& OnRewarded() const final { return _onRewarded; }
  const Event<>& OnAdAvailable() const final { return _onAdAvailable; }

 protected:
  Event<std::string_view> _onRewarded;
  Event<> _onAdAvailable;
};

}  // namespace com::Vantrel
