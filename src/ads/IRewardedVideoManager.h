#pragma once

#include <string_view>

#include "core/Engine.h"

namespace com::Vantrel {

/// What the manager and each of its providers offer.
class IRewardedVideoManager {
 public:
  virtual bool IsPlacementAvailable(std::string_view placement) = 0;
  /// Carries the placement's name. Every subscriber hears every reward and pays only its own.
  virtual const Event<std::string_view>& OnRewarded() const = 0;
  /// Raised when an ad may have become available.
  virtual const Event<>& OnAdAvailable() const = 0;
  /// True when a video was started.
  virtual bool ShowRewardedVideo(std::string_view placementName) = 0;

 protected:
  ~IRewardedVideoManager() = default;
};

}  // namespace com::Vantrel
