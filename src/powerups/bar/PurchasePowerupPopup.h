#pragma once

#include "powerups/PowerupPopupData.h"
#include "ui/popups/AnimatedPopupBase.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

class LabeledButton;

/// Offers a pack of one power-up. A purchase that the player cannot afford leads to a popup that says so.
class PurchasePowerupPopup final : public AnimatedPopupBase {
 public:
  struct Info {
    static constexpr std::string_view BUY_BUTTON_FORMAT = "<sprite name=\"coin\"> {0}";
    static constexpr std::string_view BULK_BUY_FORMAT = "x{0}";
  };

  struct References {
    Handle<engine::Text> descriptionText;
    Handle<engine::Image> iconImage;
    Handle<engine::Text> bulkbuyCount;
    Handle<engine::Button> closebutton;
    std::vector<Handle<LabeledButton>> buyButton;
    ObjectList toEnableWhenPurchasable;
    ObjectList toEbnableWhenNotPurchasable;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::PurchasePowerupPopup; }

  void OnBuyButtonClicked();
  void OnCloseButtonClicked() { Hide(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void BeforeShowAnimation(const IPopupData& data) override;

  References _references;
};

}  // namespace com::Vantrel
