#pragma once

#include <set>

#include "services/ads/IAdMediation.h"

namespace com::Vantrel {

class PlaceholderVideo;

/// Stands in for the ad-mediation service: it starts up over a few frames and always has the placeholder video.
class LocalAdMediation final : public IAdMediation {
 public:
  /// The ways in which a real service lets the game down.
  struct Script {
    bool failsToStart = false;
    bool failsToShow = false;
    bool rewardsAfterClosing = false;
    std::set<std::string, std::less<>> cappedPlacements;
  };

  struct Calls {
    int integrationChecks = 0;
    std::string appKey;
    std::optional<std::string> userId;
    std::vector<AdFormat> formats;
    std::vector<bool> pauses;
    std::vector<std::string> shownPlacements;
  };

  explicit LocalAdMediation(PlaceholderVideo& video) : _video(video) {}

  Script& script() { return _script; }
  const Calls& calls() const { return _calls; }
  /// Runs out of ads, or gets them back.
  void SetHasAds(bool hasAds);
  /// Once a frame.
  void Tick();
  /// Whether the next tick does anything.
  bool IsBusy() const { return _phase == Phase::Starting || _phase == Phase::FailingToShow; }

  const Events& events() const override { return _events; }
  void ValidateIntegration() override { ++_calls.integrationChecks; }
  void Init(std::string appKey, std::optional<std::string> userId, std::vector<AdFormat> formats) override;
  void OnApplicationPause(bool paused) override { _calls.pauses.push_back(paused); }
  bool IsRewardedVideoAvailable() const override;
  bool IsRewardedVideoPlacementCapped(std::string_view placementName) const override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(std::string_view placementName) override;

 private:
  enum class Phase { Off, Starting, Ready, Showing, FailingToShow };

  void FinishStarting();
  void FailToShow();
  void EndVideo(const Placement& placement, bool wasWatched);
  void LoadNextAd();
  void ReportAvailability();

  PlaceholderVideo& _video;
  Script _script;
  Calls _calls;
  Events _events;
  Phase _phase = Phase::Off;
  int _framesToStart = 0;
  bool _hasAds = true;
};

}  // namespace com::Vantrel
