/*
 * Fills the popup's heading, description and illustration from the box's unlock data before the
 * show animation starts.
 */
#include "ui/popups/UnlockBoxPopup.h"

#include "engine/canvas/Text.h"
#include "level/unlocks/IFeatureUnlockData.h"
#include "ui/popups/PopupData.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

void UnlockBoxPopup::BeforeShowAnimation(const IPopupData& data) {
  // The cast is to a reference, so popup data of another type throws std::bad_cast before any
  // widget changes.
  const IUnlockboxData& box = *dynamic_cast<const UnlockBoxPopupData&>(data).unlockTileData;
  _references.unlockText->SetText(fmt::format(Info::UNLOCK_FORMAT, box.name(), engine::kWhite.ToHex()));
  _references.description->SetText(box.description());
  ShowIllustration(*_references.illustration, box.illustration());
}

}  // namespace com::Vantrel
