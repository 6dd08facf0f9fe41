/*
 * Fills the popup with a sample cell, texts and an illustration before it is shown, and plays the
 * unlock feedback.
 */
#include "ui/popups/UnlockTilePopup.h"

#include "core/FeedbackPlayer.h"
#include "engine/canvas/Text.h"
#include "level/unlocks/IPowerupFeatureUnlockData.h"
#include "puzzle/grid/BlockCell.h"
#include "ui/popups/PopupData.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

void UnlockTilePopup::BeforeShowAnimation(const IPopupData& data) {
  const IUnlockTileData& tile = *dynamic_cast<const UnlockTilePopupData&>(data).unlockTileData;
  // A tile announced here must carry block data, because the sample cell is drawn from it.
  _references.blockCell->SetData({.blockData = tile.blockData().value()});
  _references.unlockText->SetText(fmt::format(Info::UNLOCK_FORMAT, tile.name(), tile.color().ToHex()));
  _references.description->SetText(tile.description());
  ShowIllustration(*_references.illustration, tile.illustration());
  PlayFeedback(FeedbackType::Unlock);
}

}  // namespace com::Vantrel
