/*
 * Joins the power-ups, which keep their own use and timer, to the resource store, which keeps
 * stock and currency. Questions by identity go through PowerupOf to the power-up or through
 * ProfileOf to the resource type to look up. For a level the order is Reset, SetDependency, Setup,
 * and then a status for the power-ups, since none can be consumed before it has been given one.
 */
#include "powerups/PowerupController.h"

#include <stdexcept>

#include "level/LevelPosition.h"
#include "level/resources/ResourceManager.h"
#include "powerups/PowerupBase.h"
#include "powerups/PowerupUnlockData.h"
#include "puzzle/BlockGridController.h"

namespace com::Vantrel {

std::vector<Powerup> PowerupController::UpdatedData::powerupFeatureUnlockData() const {
  return powerupController->GetFeatureUnlockData();
}

void PowerupController::Reset() {
  _state = {};
  _events = {};
}

void PowerupController::SetDependency(BlockGridController& blockGridController) {
  _state.blockGridController = blockGridController;
}

void PowerupController::Setup() {
  for (const auto& powerup : powerups()) {
    // Hands over the grid that SetDependency stored. The other references stay empty.
    powerup->SetComponentRefrences({.blockGridController = _state.blockGridController});
    powerup->Setup();
  }
}

void PowerupController::SetAllPowerupUseableStatus(bool areUseable) {
  for (const IdentityRef& id : GetIdentities()) SetPowerUpUseableStatus(id, areUseable);
}

void PowerupController::SetPowerUpUseableStatus(const IdentityRef& id, bool status) {
  // Records that a status was given since the last Reset, whichever it was. The yes or no itself
  // travels in the message and is kept by the power-up.
  _state.useablePowerups.insert(id);
  Bus().Publish(OnPowerupUsageStatusChanged(id, status));
}

void PowerupController::StopAllPowerupUsage() {
  // Power-ups that are not in use ignore the call, so an end is announced just for those that
  // were.
  for (const auto& powerup : powerups()) powerup->StopPowerupUsage();
}

bool PowerupController::CanUse(const IdentityRef& id) const { return PowerupOf(id).CanUse(); }

std::vector<Powerup> PowerupController::GetFeatureUnlockData() const {
  std::vector<Powerup> unlocks;
  // Lists every power-up, whether or not the player has reached its level.
  for (const auto& powerup : powerups()) unlocks.emplace_back(powerup->profile());
  return unlocks;
}

IPowerupDB::PowerupData PowerupController::GetPowerupCurrentData(const IdentityRef& id) const {
  return {PowerupOf(id).profile()};
}

std::vector<IdentityRef> PowerupController::GetIdentities() const {
  std::vector<IdentityRef> identities;
  for (const auto& powerup : powerups()) identities.push_back(powerup->profile()->identity);
  return identities;
}

bool PowerupController::TryConsumePowerup(const IdentityRef& id) {
  if (!CanUsePowerup(id)) return false;
  // The spending comes after the other checks, so a refusal for any of them costs nothing.
  if (!ResourceManager::Instance()->SpendResources(ProfileOf(id).resourceType, 1)) return false;
  // Subscribers run when the unit is already spent but the power-up is not yet in use.
  _events.OnPowerupUsed.Raise(id);
  PowerupOf(id).UsePowerup();
  return true;
}

bool PowerupController::TryBulkBuyPowerup(const IdentityRef& id) {
  const PowerupProfile& profile = ProfileOf(id);
  // A pack is paid for in one go: at a price of 50 and a count of 3, 150 is spent and 3 units are
  // added. Subscribers hear of it between the two steps, while the stock still has its old value.
  if (!ResourceManager::Instance()->SpendResources(profile.purchaseResourceType, profile.bulkPrice())) return false;
  _events.OnBulkBuyPowerup.Raise(id);
  ResourceManager::Instance()->AddResources(profile.resourceType, profile.bulkBuyCount);
  return true;
}

bool PowerupController::IsPowerupInUse(const IdentityRef& id) const { return PowerupOf(id).IsInUse(); }

bool PowerupController::CanUsePowerup(const IdentityRef& id) const {
  // The power-up's flag outlives a Reset, but the set does not. Asking for both keeps a flag from
  // an earlier level from counting until a status is given again.
  return CanUse(id) && !IsPowerupInUse(id) && _state.useablePowerups.contains(id);
}

float PowerupController::GetPowerupCurrentCoolDownTime(const IdentityRef& id) const {
  return PowerupOf(id).CoolDownTime();
}

int PowerupController::GetCurrentPowerupCount(const IdentityRef& id) const {
  // Stock is counted by resource type, so power-ups that share a type would share their stock.
  return ResourceManager::Instance()->GetResourceAmount(ProfileOf(id).resourceType);
}

int PowerupController::GetCurrentPurchaseCurrencyAmount(const IdentityRef& id) const {
  return ResourceManager::Instance()->GetResourceAmount(ProfileOf(id).purchaseResourceType);
}

bool PowerupController::Islocked(const IdentityRef& id) const {
  // With an unlock level of 5, a saved level of 4 is locked and 5 is open.
  return LevelPosition::Saved().level < ProfileOf(id).unlockLevel;
}

PowerupBase& PowerupController::PowerupOf(const IdentityRef& id) const {
  for (const auto& powerup : powerups()) {
    if (powerup->profile()->identity == id) return *powerup;
  }
  // The name is read only from an id that is not null, so a failed search for null also ends in
  // this exception.
  throw std::out_of_range(fmt::format("There is no power-up \"{}\"", id ? id->name : ""));
}

const PowerupProfile& PowerupController::ProfileOf(const IdentityRef& id) const { return *PowerupOf(id).profile(); }

}  // namespace com::Vantrel
