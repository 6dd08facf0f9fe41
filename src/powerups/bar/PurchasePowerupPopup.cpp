/*
 * Fills a popup with one offer just before it shows, and turns a press on a buy button into a
 * purchase attempt. The offer travels as the popup's data: the display step gets it as an
 * argument, and the press reads the same type back through data(). The outcome leaves as a bus
 * message or as a second popup.
 */
#include "powerups/bar/PurchasePowerupPopup.h"

#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "powerups/PowerupMessages.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupSystem.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {

void PurchasePowerupPopup::OnBuyButtonClicked() {
  // A press counts only while the popup is idle; otherwise it is dropped before the database is
  // asked.
  if (!IsIdle()) return;
  Hide();
  const auto& offer = dynamic_cast<const PurchasePowerupPopupData&>(*data());
  // The database has the last word on the purchase. The check made before showing only picks which
  // objects are visible.
  if (offer.powerupDB->TryBulkBuyPowerup(offer.powerupId)) {
    Bus().Publish(SucessFullPowerupPurchaseMessage(offer.powerupId));
  } else {
    PopupSystem::Instance()->ShowPopup(std::make_shared<const InsufficeintCurrencyPopupData>());
  }
}

void PurchasePowerupPopup::OnEnable() {
  _references.closebutton->onClick().Subscribe(*this, &PurchasePowerupPopup::OnCloseButtonClicked);
  for (const auto& buy : _references.buyButton) {
    buy->button().onClick().Subscribe(*this, &PurchasePowerupPopup::OnBuyButtonClicked);
  }
}

void PurchasePowerupPopup::OnDisable() {
  _references.closebutton->RemoveAllListeners();
  for (const auto& buy : _references.buyButton) buy->button().RemoveAllListeners();
}

void PurchasePowerupPopup::BeforeShowAnimation(const IPopupData& data) {
  const auto& offer = dynamic_cast<const PurchasePowerupPopupData&>(data);
  _references.descriptionText->SetText(offer.descriptionText());
  _references.iconImage->sprite = offer.icon();
  const std::string price = fmt::format(Info::BUY_BUTTON_FORMAT, offer.bulkprice());
  for (const auto& buy : _references.buyButton) buy->SetLabelText(price);
  _references.bulkbuyCount->SetText(fmt::format(Info::BULK_BUY_FORMAT, offer.bulkBuyCount()));
  // Taken once per showing, so a change in coins while the popup is open does not switch these
  // objects.
  ShowEither(offer.powerpuData().IsEnoughCurrency(*offer.powerupDB), _references.toEnableWhenPurchasable,
             _references.toEbnableWhenNotPurchasable);
}

}  // namespace com::Vantrel
