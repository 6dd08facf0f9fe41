/*
 * Reports a claim of coins to the analytics and then adds the coins to the `ResourceManager`.
 */
#include "level/resources/ClaimCoins.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/ResourceEvent.h"
#include "level/resources/ResourceManager.h"

namespace com::Vantrel {

void ClaimCoins(int amount, std::string_view reason) {
  ResourceManager& resources = *ResourceManager::Instance();
  // The event is built before the coins are added, so it carries the old balance: 30 for a player
  // who holds 30 and claims 50.
  LogAnalytics(ResourceEvent(ResourceEvent::EventData{
      .resource_id = engine::EnumName(ResourceType::Coins),
      .amount = amount,
      .reason = std::string(reason),
      .current_balance = resources.GetResourceAmount(ResourceType::Coins),
      .action = ResourceEvent::Action::claim,
  }));
  resources.AddResources(ResourceType::Coins, amount);
}

}  // namespace com::Vantrel
