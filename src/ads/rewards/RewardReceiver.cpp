/*
 * Listens to the manager's rewards between OnEnable and OnDisable, and calls Pay for a matching
 * name.
 */
#include "ads/rewards/RewardReceiver.h"

#include "ads/RewardedVideoManager.h"

namespace com::Vantrel {

void RewardReceiver::OnEnable() {
  const auto manager = RewardedVideoManager::Instance();
  // With no manager at this moment, nothing is heard until the component is enabled again.
  if (manager) manager->OnRewarded().Subscribe(*this, &RewardReceiver::OnRewarded);
}

void RewardReceiver::OnDisable() {
  const auto manager = RewardedVideoManager::Instance();
  if (manager) manager->OnRewarded().Unsubscribe(*this);
}

void RewardReceiver::OnRewarded(std::string_view placementName) {
  if (placementName == _placementName) Pay();
}

}  // namespace com::Vantrel
