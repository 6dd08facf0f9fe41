/*
 * Sets the contract between one ad service and its listeners. A derived class starts the service,
 * answers whether a video can be shown, and turns the service's callbacks into events by calling
 * the Invoke methods. Listeners subscribe through events(), and since _events is private, derived
 * classes raise through those methods.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"

namespace com::Vantrel::Ads {

/// Base for a component that wraps the whole rewarded-video interface of an ad service.
class RewardedAdsHandler : public Component {
 public:
  // Owns its strings, so a copy stays valid after the event that brought it.
  struct RewardData {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
  };

  struct Events {
    Event<const RewardData&> OnAdRewarded;
    Event<> OnAdAvailable;
    Event<> OnAdUnavailable;
    Event<> OnAdOpened;
    Event<> OnAdClosed;
    // The text is only a view, so a subscriber that wants to keep it should copy it.
    Event<std::string_view> OnAdShowFailed;
    Event<const RewardData&> OnAdClicked;
  };

  const Events& events() const { return _events; }

  virtual void Initialize() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoPlacementCapped(std::string_view placementName) const = 0;
  virtual void ShowRewardedVideo(std::string_view placementName) = 0;
  virtual bool SetDynamicUserId(std::string userId) = 0;
  virtual RewardData GetRewardInfo(std::string_view placementName) const = 0;

 protected:
  void InvokeAdRewarded(const RewardData& rewardData) { _events.OnAdRewarded.Raise(rewardData); }
  void InvokeAdAvailable() { _events.OnAdAvailable.Raise(); }
  void InvokeAdUnavailable() { _events.OnAdUnavailable.Raise(); }
  void InvokeAdOpened() { _events.OnAdOpened.Raise(); }
  void InvokeAdClosed() { _events.OnAdClosed.Raise(); }
  void InvokeAdShowFailed(std::string_view error) { _events.OnAdShowFailed.Raise(error); }
  void InvokeAdClicked(const RewardData& rewardData) { _events.OnAdClicked.Raise(rewardData); }

  std::string _dynamicUserId;

 private:
  Events _events;
};

}  // namespace com::Vantrel::Ads
