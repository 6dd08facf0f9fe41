/*
 * Draws one power-up's button from its database and turns clicks into a use or an offer to buy.
 * UpdateData redraws everything but the timer, and runs after a click and on messages about this
 * power-up. OnUpdate draws the timer, which changes without messages. SetData has to come before
 * UpdateData or a click, since both read the database.
 */
#include "powerups/bar/PowerupUIItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "powerups/PowerupPopupData.h"
#include "powerups/tutorial/FTUEHandFxTap.h"
#include "ui/popups/PopupSystem.h"

namespace com::Vantrel {
namespace {

constexpr float kUnusableAlpha = 0.3f;

}  // namespace

void PowerupUIItem::UpdateData() {
  const bool locked = powerup().Islocked(database());
  const bool canUse = powerup().CanUse(database());
  const bool inStock = powerup().GetCurrentCount(database()) > 0;

  _references.ftueHandFxTap->identity = _state.data.identity;
  _references.image->sprite = powerup().profile->icon;
  _references.text->SetText(Caption());
  // A locked button stays at full strength, though it cannot be clicked. Dimming is kept for one
  // that is unlocked but not usable now, such as during its use.
  _references.canvasGroup->alpha = locked || canUse ? 1 : kUnusableAlpha;
  // Stock is left out on purpose of the rule: a button with none left stays clickable, because the
  // click opens the purchase popup.
  _references.canvasGroup->interactable = !locked && canUse;
  ShowEither(inStock, _references.toEnableWhenAvailable, _references.toEnableWhenNotAvailable);
  ShowEither(locked, _references.toEnableWhenLocked, _references.toEnableWhenUnlocked);
}

void PowerupUIItem::SetInSpotlight(bool inSpotlight) { _references.spotlight->SetEnabled(inSpotlight); }

void PowerupUIItem::OnButtonClicked() {
  const auto& [powerupDB, identity] = _state.data;
  engine::Log("Powerup Button Clicked: {}", identity->name);
  // Checked again here, since the state may have changed after the button was last drawn.
  if (powerup().Islocked(database()) || powerup().IsInUse(database())) return;
  if (powerup().GetCurrentCount(database()) > 0) {
    powerupDB->TryConsumePowerup(identity);
  } else {
    PopupSystem::Instance()->ShowPopup(std::make_shared<const PurchasePowerupPopupData>(powerupDB, identity));
  }
  // The start of a use sends this button no message it listens to, so the new stock and the
  // dimming are drawn here.
  UpdateData();
}

void PowerupUIItem::HandleMessage(const SucessFullPowerupPurchaseMessage& message) {
  engine::Log("[PowerupUIItem] Received SucessFullPowerupPurchaseMessage for {}", message.powerupId->name);
  UpdateIfConcerned(message.powerupId);
}

void PowerupUIItem::HandleMessage(const OnPowerNotInUseMessage& message) {
  engine::Log("[PowerupUIItem] Received OnPowerNotInUseMessage for {}", message.powerupId->name);
  // The power-up is already free when this arrives, so the redraw can light the button again.
  UpdateIfConcerned(message.powerupId);
}

void PowerupUIItem::HandleMessage(const OnPowerupUsageStatusChanged& message) {
  engine::Log("[PowerupUIItem] Received OnPowerupUsageStatusChanged for {}", message.powerupId->name);
  UpdateIfConcerned(message.powerupId);
}

void PowerupUIItem::OnEnable() {
  _references.button->onClick().Subscribe(*this, &PowerupUIItem::OnButtonClicked);
  Bus().RegisterHandler<SucessFullPowerupPurchaseMessage>(*this);
  Bus().RegisterHandler<OnPowerNotInUseMessage>(*this);
  Bus().RegisterHandler<OnPowerupUsageStatusChanged>(*this);
}

void PowerupUIItem::OnUpdate() {
  // A button can be enabled before it has data, and there is no database to ask until then.
  if (!_state.data.powerupDB) return;
  const float timeLeft = powerup().CurrentCoolDownTimeNormalized(database());
  // The fraction falls from 1 to 0 during a use. These objects are hidden while it is above 0, and
  // the progress image shrinks with it.
  SetAllActive(_references.toDisableWhenInUse, timeLeft <= 0);
  _references.progressImage->fillAmount = timeLeft;
}

bool PowerupUIItem::IsMoving() const {
  // True as long as time is left, which is when OnUpdate has a changing fill to draw.
  return _state.data.powerupDB && powerup().CurrentCoolDownTimeNormalized(database()) > 0;
}

void PowerupUIItem::OnDisable() {
  // Undoes the subscription made in OnEnable, so a button that is switched on again does not add a
  // second one. The handle is tested because the button may already be gone.
  if (_references.button) _references.button->RemoveAllListeners();
  Bus().UnregisterHandler<SucessFullPowerupPurchaseMessage>(*this);
  Bus().UnregisterHandler<OnPowerNotInUseMessage>(*this);
  Bus().UnregisterHandler<OnPowerupUsageStatusChanged>(*this);
}

std::string PowerupUIItem::Caption() const {
  // Levels count from 0 but are shown from 1, so an unlock level of 4 reads "Lvl 5". The long long
  // constant keeps the addition from overflowing an int.
  if (powerup().Islocked(database())) return fmt::format(Info::LOCKED_FORMAT, powerup().unlockLevel() + 1LL);
  const int count = powerup().GetCurrentCount(database());
  if (count > 0) return fmt::format(Info::COUNT_FORMAT, count);
  // Reached when unlocked with no stock. The price is that of a pack, which is what the popup
  // offers.
  return fmt::format(Info::PRICE_FORMAT, powerup().profile->bulkPrice());
}

void PowerupUIItem::UpdateIfConcerned(const IdentityRef& powerupId) {
  // Messages about other power-ups arrive here too and must not cause a redraw.
  if (powerupId != _state.data.identity) return;
  engine::Log("[PowerupUIItem] Matched powerupId. Updating UI for {}", powerupId->name);
  UpdateData();
}

}  // namespace com::Vantrel
