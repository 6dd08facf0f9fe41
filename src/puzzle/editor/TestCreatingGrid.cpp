/*
 * Instantiates a holder under the grid parent for each of the level's initial options that has a
 * shape.
 */
#include "puzzle/editor/TestCreatingGrid.h"

#include "puzzle/tray/BlocksGridPlaceableHolder.h"

namespace com::Vantrel {

void TestCreatingGrid::CreateRuntimeDeckFromInitialOptions() {
  if (!_config.gridData) return engine::LogError("GridData or initialOptions not assigned.");
  const auto& entries = _config.gridData->generatorModifier.initialOptions;
  // The id is the index in the list, so skipped entries leave gaps: if entry 1 has no shape, the
  // holders get 0 and 2.
  for (int id = 0; id < std::ssize(entries); ++id) {
    if (entries[id].shapeTemplate) AddHolder(id, entries[id]);
  }
  engine::Log("All placeables placed on custom 6x6 grid.");
}

void TestCreatingGrid::AddHolder(int id, const BlocksGridPlaceableTemplateModifier& entry) {
  auto& holder =
      _references.placeableHolderPrefab.Instantiate(*_references.gridParent).Get<BlocksGridPlaceableHolder>();
  holder.SetData({id, entry.GetBlockPlacementData().blockData});
  holder.OnConfigSet();
  holder.EnablePlaceable();
}

}  // namespace com::Vantrel
