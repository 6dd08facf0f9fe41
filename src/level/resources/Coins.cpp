/*
 * Reads, adds and takes the player's coins through the `ResourceManager`, reporting each change to
 * the analytics first. Claims and spends share `LogCoins`, and differ in the event only by its
 * action, not by the sign of the amount.
 */
#include "level/resources/Coins.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/ResourceEvent.h"
#include "engine/system/Log.h"
#include "level/resources/ResourceManager.h"

namespace com::Vantrel {
namespace {

// Must run before the coins change, because it reads the balance itself: a spend of 20 out of 50
// is reported with 50.
void LogCoins(ResourceEvent::Action action, int amount, std::string_view reason) {
  LogAnalytics(ResourceEvent({.resource_id = engine::EnumName(ResourceType::Coins),
                              .amount = amount,
                              .reason = std::string(reason),
                              .current_balance = CoinsHeld(),
                              .action = action}));
}

}  // namespace

int CoinsHeld() { return ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins); }

void ClaimCoins(int amount, std::string_view reason, std::string_view logLine) {
  LogCoins(ResourceEvent::Action::claim, amount, reason);
  // The line is passed as an argument and not as the format, so braces in it are printed as they
  // are.
  if (!logLine.empty()) engine::Log("{}", logLine);
  ResourceManager::Instance()->AddResources(ResourceType::Coins, amount);
}

void SpendCoins(int amount, std::string_view reason) {
  LogCoins(ResourceEvent::Action::spend, amount, reason);
  ResourceManager::Instance()->SpendResources(ResourceType::Coins, amount);
}

}  // namespace com::Vantrel
