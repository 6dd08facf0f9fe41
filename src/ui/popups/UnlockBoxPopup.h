/*
 * Holds the heading format and the widget handles that the popup fills each time it is about to be
 * shown.
 */
#pragma once

#include "ui/popups/AutoHidingPopup.h"

namespace com::Vantrel {

/// Announces a new kind of box.
class UnlockBoxPopup final : public AutoHidingPopup {
 public:
  struct Info {
    // Argument 0 is the name and 1 the colour, although the colour comes first in the text. The
    // number sign is already here.
    static constexpr std::string_view UNLOCK_FORMAT = "New Box\n<color=#{1}>{0}</color> Unlocked";
  };

  struct References {
    Handle<engine::Text> unlockText;
    Handle<engine::Text> description;
    Handle<engine::Image> illustration;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::UnlockBoxPopup; }

 private:
  void BeforeShowAnimation(const IPopupData& data) override;

  References _references;
};

}  // namespace com::Vantrel
