/*
 * Hands a slot's configuration and data down to its piece, and answers for the slot's shape from
 * the arrangement it was given.
 */
#include "puzzle/tray/BlocksGridPlaceableHolder.h"

#include "puzzle/model/BlockDataExtensions.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

BlockPlacementData BlocksGridPlaceableHolder::blockPlacementData() const {
  // Worked out at each call from the slot's own arrangement, not read from the piece, whose origin
  // may be a different cell.
  return BlockDataExtensions::GetPlacementData(_state.data.blocksArrangement);
}

void BlocksGridPlaceableHolder::SetConfig(const Config& config) {
  _config = config;
  OnConfigSet();
}

void BlocksGridPlaceableHolder::OnConfigSet() { placeable().SetConfig(_config.placeableConfig); }

void BlocksGridPlaceableHolder::SetData(Data data) {
  _state.data = std::move(data);
  SetPlaceable();
}

void BlocksGridPlaceableHolder::SetPlaceable() {
  _references.tileSlotAnimator->Initialize();
  _references.tileSlotAnimator->PlayInOutAnimation(true);
  placeable().SetData({_state.data.blocksArrangement, Orientation::Horizontal, _state.data.id});
}

}  // namespace com::Vantrel
