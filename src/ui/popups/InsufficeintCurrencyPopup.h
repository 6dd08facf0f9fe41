/*
 * Declares a popup with a single button and no state of its own; showing, animating and hiding all
 * come from `AnimatedPopupBase`.
 */
#pragma once

#include "ui/popups/AnimatedPopupBase.h"

namespace com::Vantrel {

class InsufficeintCurrencyPopup final : public AnimatedPopupBase {
 public:
  struct References {
    Handle<engine::Button> continueButton;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::InsufficeintCurrencyPopup; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  References _references;
};

}  // namespace com::Vantrel
