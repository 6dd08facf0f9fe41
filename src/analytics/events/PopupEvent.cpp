/*
 * Reports a popup being opened or closed, with keys that depend on its type. popup_id and
 * popup_identifier come from the popup data, and FurtherKeys picks the KeysOf overload for the
 * popup's actual class. Popups it does not recognise send just the three common keys. Supporting
 * another popup takes a KeysOf overload and a line in FurtherKeys.
 */
#include "analytics/events/PopupEvent.h"

#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"
#include "level/unlocks/IPowerupFeatureUnlockData.h"
#include "powerups/PowerupPopupData.h"
#include "ui/popups/PopupData.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(PopupEvent::EventData, (),
                      (action, popupData, popup_id, popup_identifier, EventName, ParamsMapping))
const reflection::RegisteredEvent<PopupEvent> kPopupEvent(reflection::Takes<PopupEvent::EventData>("eventData"),
                                                          reflection::Takes<>());

namespace {

// Gives the default constructor something to point to, since popup_id throws on null.
struct EmptyPopupData final : IPopupData {
  PopupType popupType() const override { return PopupType::Empty; }
};

// The progress goes as text rather than as a number: 0.5 is sent as "0.5".
ParamDictionary KeysOf(const GameRetryPopupData& popup) {
  return {
      {"reason", engine::EnumName(popup.retryReason.reason)},
      {"normalizedProgress", AsText(popup.retryReason.normalizedProgress)},
  };
}

ParamDictionary KeysOf(const ObjectivePopupData& popup) {
  return {
      {"isHard", AsText(popup.isHard)},
      {"timeAllowed", AsText(popup.timeAllowed)},
      {"maxTarget", AsText(popup.maxTarget)},
  };
}

ParamDictionary KeysOf(const UnlockTilePopupData& popup) { return {{"name", popup.unlockTileData->name()}}; }

// The two power-up popups differ in which numbers are text, and in the case of "bulkprice". Reports rely on both.
ParamDictionary KeysOf(const PurchasePowerupPopupData& popup) {
  // The balance is looked up through powerupDB when the mapping runs. Here unlockLevel goes
  // without AsText and price is text; in the unlock popup it is the other way round.
  const IPowerupDB::PowerupData powerup = popup.powerpuData();
  return {
      {"name", popup.name()},
      {"price", AsText(popup.price())},
      {"bulkBuyCount", AsText(popup.bulkBuyCount())},
      {"bulkprice", AsText(popup.bulkprice())},
      {"unlockLevel", powerup.unlockLevel()},
      {"powerup_id", engine::EnumName(powerup.profile->resourceType)},
      {"purchase_currency_id", engine::EnumName(powerup.profile->purchaseResourceType)},
      {"purchase_currency_balance", AsText(powerup.GetCurrentPurchaseCurrencyAmount(*popup.powerupDB))},
  };
}

ParamDictionary KeysOf(const UnlockPowerupPopupData& popup) {
  const PowerupProfile& profile = *popup.profile;
  return {
      {"name", profile.name},
      {"unlockLevel", AsText(profile.unlockLevel)},
      {"price", profile.price},
      {"bulkBuyCount", AsText(profile.bulkBuyCount)},
      {"bulkPrice", AsText(profile.bulkPrice())},
  };
}

// The first match wins and dynamic_cast also accepts derived classes, so a popup class derived
// from one of these must be tested before its base.
ParamDictionary FurtherKeys(const IPopupData& popup) {
  if (const auto* retry = dynamic_cast<const GameRetryPopupData*>(&popup)) return KeysOf(*retry);
  if (const auto* objective = dynamic_cast<const ObjectivePopupData*>(&popup)) return KeysOf(*objective);
  if (const auto* tile = dynamic_cast<const UnlockTilePopupData*>(&popup)) return KeysOf(*tile);
  if (const auto* purchase = dynamic_cast<const PurchasePowerupPopupData*>(&popup)) return KeysOf(*purchase);
  if (const auto* powerup = dynamic_cast<const UnlockPowerupPopupData*>(&popup)) return KeysOf(*powerup);
  return {};
}

}  // namespace

std::string PopupEvent::EventData::popup_id() const {
  if (!popupData) throw std::invalid_argument("A popup event needs its popup data");
  return engine::EnumName(popupData->popupType());
}

// For the empty popup this gives "popup_event_Empty".
std::string PopupEvent::EventData::popup_identifier() const { return EventName() + "_" + popup_id(); }

ParamDictionary PopupEvent::EventData::ParamsMapping() const {
  // popup_id() throws here when popupData is null, so the dereference below is not reached without
  // popup data.
  ParamDictionary params{
      {"popup_id", popup_id()}, {"action", engine::EnumName(action)}, {"popup_identifier", popup_identifier()}};
  params.AddAll(FurtherKeys(*popupData));
  return params;
}

PopupEvent::PopupEvent(EventData eventData) : EventBase(std::move(eventData)) {}

PopupEvent::PopupEvent() : PopupEvent(EventData{Action::invalid, std::make_shared<EmptyPopupData>()}) {}

}  // namespace com::Vantrel
