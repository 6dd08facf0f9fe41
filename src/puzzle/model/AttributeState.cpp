/*
 * Decides what one clear does to a cell: wood wears down until the cell empties, while an
 * indestructible cell comes back unchanged.
 */
#include "puzzle/model/AttributeState.h"

#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

void WoodenAttributeState::InitilizeState(const IAttributeSettings& settings) {
  const auto* wooden = dynamic_cast<const WoodenBlockSettings*>(&settings);
  if (!wooden) return;
  _setting = *wooden;
  _health = wooden->initialCount;
}

// With an `initialCount` of 3, two clears leave health 2 and 1, and the third empties the cell.
BlockData WoodenAttributeState::ProcessAttributeChange(BlockData cell) {
  if (--_health <= 0) cell.state = BlockData::State::Empty;
  return cell;
}

void IndustructableAttributeState::InitilizeState(const IAttributeSettings& settings) {
  if (const auto* own = dynamic_cast<const IndustructableBlockSettings*>(&settings)) _setting = *own;
}

BlockData IndustructableAttributeState::ProcessAttributeChange(BlockData cell) { return cell; }

}  // namespace com::Vantrel
