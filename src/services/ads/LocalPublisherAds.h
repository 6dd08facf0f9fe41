#pragma once

#include <string>
#include <vector>

#include "services/ads/IPublisherAds.h"

namespace com::Vantrel {

class PlaceholderVideo;

/// Stands in for the publisher's rewarded ads: once started, it always has the placeholder video.
class LocalPublisherAds final : public IPublisherAds {
 public:
  struct Script {
    bool refusesToShow = false;
  };

  explicit LocalPublisherAds(PlaceholderVideo& video) : _video(video) {}

  Script& script() { return _script; }
  const std::vector<std::string>& shownPlacements() const { return _shownPlacements; }
  /// Runs out of ads, or gets them back.
  void SetHasAds(bool hasAds);
  void Start() { SetLoaded(true); }

  bool IsRewardedReady() const override { return _isLoaded && _hasAds; }
  const engine::Event<bool>& onRewardedStatusChanged() const override { return _onRewardedStatusChanged; }
  bool TryShowRewarded(std::string_view placement, const engine::Tracked& owner, std::function<void()> onRewarded,
                       std::function<void()> onClosed) override;

 private:
  void SetLoaded(bool isLoaded);

  PlaceholderVideo& _video;
  Script _script;
  std::vector<std::string> _shownPlacements;
  engine::Event<bool> _onRewardedStatusChanged;
  bool _isLoaded = false;
  bool _hasAds = true;
};

}  // namespace com::Vantrel
