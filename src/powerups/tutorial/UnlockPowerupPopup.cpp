/*
 * Fills the unlock popup from the profile in its data, and on hiding asks over the bus for the
 * tapping hand of the same power-up.
 */
#include "powerups/tutorial/UnlockPowerupPopup.h"

#include "core/FeedbackPlayer.h"
#include "engine/canvas/Text.h"
#include "powerups/PowerupPopupData.h"
#include "powerups/bar/PowerupUIItem.h"
#include "powerups/tutorial/FTUEHandMessages.h"

namespace com::Vantrel {
namespace {

// Returns a reference into the data, so it must not outlive it. Data of another type makes the
// cast throw.
const PowerupProfileRef& ProfileIn(const IPopupData& data) {
  return dynamic_cast<const UnlockPowerupPopupData&>(data).profile;
}

}  // namespace

void UnlockPowerupPopup::Hide() {
  AutoHidingPopup::Hide();
  if (data()) Bus().Publish(FTUEHandFxTapShowMessage(ProfileIn(*data())->identity));
}

void UnlockPowerupPopup::BeforeShowAnimation(const IPopupData& data) {
  const PowerupProfileRef& profile = ProfileIn(data);
  ShowPreview(profile);
  // The name is argument 0 and the colour argument 1, although the colour comes first in the text.
  _references.unlockText->SetText(fmt::format(Info::UNLOCK_FORMAT, profile->powerupName, profile->color.ToHex()));
  _references.description->SetText(profile->description);
  PlayFeedback(FeedbackType::Unlock);
}

void UnlockPowerupPopup::ShowPreview(const PowerupProfileRef& profile) {
  // The popup owns this one-profile database, and emplace replaces the one from an earlier
  // showing.
  _references.poserUpItem->SetData({_previewDB.emplace(profile), profile->identity});
  _references.poserUpItem->UpdateData();
}

}  // namespace com::Vantrel
