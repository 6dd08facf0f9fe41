#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace com::Vantrel {

/// The ad-mediation service, which picks an ad network for each rewarded video. Its events come on the main thread.
class IAdMediation {
 public:
  enum class AdFormat { Rewarded, Interstitial, Banner };

  struct Configuration {
    std::string version;
  };

  struct AdInfo {
    std::string adNetwork;
  };

  struct Placement {
    std::string name;
  };

  struct Error {
    std::string message;
  };

  struct ImpressionData {
    std::string adNetwork;
    std::string placement;
    std::string allData;  ///< as the network reported it
  };

  struct Events {
    engine::Event<const Configuration&> onInitSuccess;
    engine::Event<const Error&> onInitFailed;
    engine::Event<const ImpressionData&> onImpressionDataReady;
    engine::Event<const AdInfo&> onAdAvailable;
    engine::Event<> onAdUnavailable;
    engine::Event<const AdInfo&> onAdOpened;
    engine::Event<const Error&, const AdInfo&> onAdShowFailed;
    engine::Event<const Placement&, const AdInfo&> onAdClicked;
    /// Networks differ in whether this comes before or after `onAdClosed`.
    engine::Event<const Placement&, const AdInfo&> onAdRewarded;
    engine::Event<const AdInfo&> onAdClosed;
  };

  virtual const Events& events() const = 0;

  virtual void ValidateIntegration() = 0;
  virtual void Init(std::string appKey, std::optional<std::string> userId, std::vector<AdFormat> formats) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoPlacementCapped(std::string_view placementName) const = 0;
  /// With the service's default placement.
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowRewardedVideo(std::string_view placementName) = 0;

 protected:
  ~IAdMediation() = default;
};

}  // namespace com::Vantrel
