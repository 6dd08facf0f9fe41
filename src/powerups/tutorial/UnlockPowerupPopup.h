#pragma once

#include <optional>

#include "powerups/SinglePowerupDB.h"
#include "ui/popups/AutoHidingPopup.h"

namespace com::Vantrel {

class PowerupUIItem;

/// Announces a new power-up with a preview of its button, and calls up the tapping hand when it leaves.
class UnlockPowerupPopup final : public AutoHidingPopup {
 public:
  struct Info {
    static constexpr std::string_view UNLOCK_FORMAT = "You have unlocked \n<color=#{1}>{0}</color>";
  };

  struct References {
    Handle<engine::Text> unlockText;
    Handle<engine::Text> description;
    Handle<PowerupUIItem> poserUpItem;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::UnlockPowerupPopup; }

  void Hide() override;

 private:
  void BeforeShowAnimation(const IPopupData& data) override;

  void ShowPreview(const PowerupProfileRef& profile);

  References _references;
  std::optional<SinglePowerupDB> _previewDB;
};

}  // namespace com::Vantrel
