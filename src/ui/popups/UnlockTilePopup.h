#pragma once

#include "ui/popups/AutoHidingPopup.h"

namespace com::Vantrel {

class BlockCell;

/// Announces a new kind of tile, with a sample that is drawn like a cell of the board.
class UnlockTilePopup final : public AutoHidingPopup {
 public:
  struct Info {
    static constexpr std::string_view UNLOCK_FORMAT = "New Block!\n<color=#{1}>{0}</color>";
  };

  struct References {
    Handle<engine::Text> unlockText;
    Handle<BlockCell> blockCell;
    Handle<engine::Text> description;
    Handle<engine::Image> illustration;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::UnlockTilePopup; }

 private:
  void BeforeShowAnimation(const IPopupData& data) override;

  References _references;
};

}  // namespace com::Vantrel
