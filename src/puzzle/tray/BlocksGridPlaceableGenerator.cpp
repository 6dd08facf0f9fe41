/*
 * Gives the tray indexed access to the level's piece entries and passes the level on to the target
 * validator. The entries are not copied here, so placed flags and solution ids are written into
 * the level data itself.
 */
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"

#include <stdexcept>

#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {

void BlocksGridPlaceableGenerator::Setup() {
  BlocksGridValidator& validator = *_references.targetGridValidator;
  validator.SetDependency(_state.blocksGridData);
  validator.SetDependency(_state.database);
  validator.Setup();
}

std::vector<BlockPlacementData> BlocksGridPlaceableGenerator::GetAllPlacementData() const {
  std::vector<BlockPlacementData> pieces;
  for (const auto& entry : Entries()) pieces.push_back(entry.GetBlockPlacementData());
  return pieces;
}

void BlocksGridPlaceableGenerator::SetDataForInitialOptions(int id) {
  Entries().at(id).SetSolutionID(id);
  SetIsBlockPlaced(id, false);
}

std::vector<BlocksGridPlaceableTemplateModifier>& BlocksGridPlaceableGenerator::Entries() const {
  // The state is empty after `Reset`, so every entry access fails here until a level is set again.
  if (!_state.blocksGridData) throw std::logic_error("The piece generator has no level");
  return _state.blocksGridData->generatorModifier.initialOptions;
}

}  // namespace com::Vantrel
