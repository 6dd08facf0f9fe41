/*
 * Keeps one provider from a priority list as the current one and shows videos through it. OnStart
 * subscribes to the listed providers and makes a first choice, so the list must be filled before
 * then. Later the choice can move when a placement is asked about, when the current provider has
 * no ad to show, or when a provider signals an ad. Rewards are passed on whichever provider is
 * current.
 */
#include "ads/RewardedVideoManager.h"

#include <limits>

#include "ads/Placements.h"
#include "ads/providers/RewardedVideoManagerBase.h"
#include "core/CustomDebug.h"

namespace com::Vantrel {
namespace {

// As the end of a search this means the whole list, since a take beyond the last element stops
// there.
constexpr int kNotListed = std::numeric_limits<int>::max();

/// Providers are ranked by this placement when nobody has asked for a particular one.
constexpr std::string_view kRankingPlacement = PLACEMENTS::REVIVE;

}  // namespace

bool RewardedVideoManager::IsPlacementAvailable(std::string_view placement) {
  return SwitchToFirstWithAd(placement, kNotListed);
}

bool RewardedVideoManager::ShowRewardedVideo(std::string_view placementName) {
  CustomDebug::Log(fmt::format("[RewardedVideoManager] Showing {}", placementName));
  if (!CurrentProviderHasAd(placementName)) FindAvailableAdProvider(placementName);
  // Asked again because the search may have found no ad and fallen back to the first provider.
  return CurrentProviderHasAd(placementName) && _state.currentRewardedAdsManager->ShowRewardedVideo(placementName);
}

void RewardedVideoManager::OnStart() {
  InitializeProviders();
  FindAvailableAdProvider(kRankingPlacement);
}

void RewardedVideoManager::InitializeProviders() {
  for (const auto& provider : _references.adProvidersPriorityOrder) {
    if (!provider) continue;
    provider->OnAdAvailable().Subscribe(*this, &RewardedVideoManager::HandleProviderAdAvailable);
    provider->OnRewarded().Subscribe(*this, &RewardedVideoManager::HandleProviderRewarded);
  }
}

void RewardedVideoManager::FindAvailableAdProvider(std::string_view placement) {
  const auto& providers = _references.adProvidersPriorityOrder;
  if (providers.empty() || IsPlacementAvailable(placement)) return;
  // No provider has the ad, so the choice returns to the highest priority slot, even if that slot
  // is empty.
  _state.currentRewardedAdsManager = providers.front();
}

void RewardedVideoManager::CheckForHigherPriorityProvider(std::string_view placement) {
  // The current provider's index ends the search, so only better ones are asked: with the third of
  // three current, the index is 2 and slots 0 and 1 are tried. A current provider that is empty or
  // not listed opens the whole list to the search.
  SwitchToFirstWithAd(placement, GetProviderIndex(_state.currentRewardedAdsManager));
}

bool RewardedVideoManager::SwitchToFirstWithAd(std::string_view placement, int endIndex) {
  for (const auto& provider : _references.adProvidersPriorityOrder | std::views::take(endIndex)) {
    if (!provider || !provider->IsPlacementAvailable(placement)) continue;
    _state.currentRewardedAdsManager = provider;
    return true;
  }
  return false;
}

bool RewardedVideoManager::CurrentProviderHasAd(std::string_view placement) const {
  return _state.currentRewardedAdsManager && _state.currentRewardedAdsManager->IsPlacementAvailable(placement);
}

int RewardedVideoManager::GetProviderIndex(const Handle<RewardedVideoManagerBase>& provider) const {
  const auto& providers = _references.adProvidersPriorityOrder;
  const auto found = std::ranges::find(providers, provider);
  return provider && found != providers.end() ? static_cast<int>(found - providers.begin()) : kNotListed;
}

void RewardedVideoManager::HandleProviderAdAvailable() {
  CheckForHigherPriorityProvider(kRankingPlacement);
  // Raised even when the choice stays as it was, since the check above covers just the ranking
  // placement and listeners may want another.
  _onAdAvailableSubscriber.Raise();
}

void RewardedVideoManager::HandleProviderRewarded(std::string_view placement) {
  CustomDebug::Log(fmt::format("[RewardedVideoManager] Rewarded for {}", placement));
  _onRewardedSubscriber.Raise(placement);
}

}  // namespace com::Vantrel
