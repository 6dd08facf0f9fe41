#include "ads/rewards/FreeCoinsOnAdsViewed.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/ResourceEvent.h"
#include "level/resources/ResourceManager.h"

namespace com::Vantrel {
namespace {

constexpr int kCoins = 100;

}  // namespace

void FreeCoinsOnAdsViewed::Pay() {
  ResourceManager& resources = *ResourceManager::Instance();
  LogAnalytics(ResourceEvent(ResourceEvent::EventData{
      .resource_id = engine::EnumName(ResourceType::Coins),
      .amount = kCoins,
      .reason = std::string(PLACEMENTS::FREE_COINS),
      .current_balance = resources.GetResourceAmount(ResourceType::Coins),
      .action = ResourceEvent::Action::claim,
  }));
  resources.AddResources(ResourceType::Coins, kCoins);
}

}  // namespace com::Vantrel
