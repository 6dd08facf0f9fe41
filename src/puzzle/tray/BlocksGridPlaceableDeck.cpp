/*
 * Fills the tray from the level's piece entries and keeps three records of each piece in step:
 * whether its holder shows it, whether its id is in the current list, and the placed flag in the
 * level entry. A refill takes the shapes from the generator, gives each a holder and then a box
 * overlay, with the entry's index as the id throughout. The level and the generator must be set
 * before a fill.
 */
#include "puzzle/tray/BlocksGridPlaceableDeck.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Random.h"
#include "mechanics/boxes/BlocksGridSpecialBlock.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/input/Draggable.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "ui/board/TilesSpecialPresentation.h"

namespace com::Vantrel {

bool BlocksGridPlaceableDeck::isInteractable() const { return _references.canvasGroup->interactable; }

void BlocksGridPlaceableDeck::Reset() {
  for (const auto& [id, holder] : _state.placeableHolders) {
    // Destruction waits for the end of the frame, and until then the old pieces must not act on the new board.
    holder->object().SetActive(false);
    holder->object().Destroy();
  }
  // This also drops the level, the database and the generator, so all of them have to be set again
  // before the next `Setup`.
  _state = {};
}

void BlocksGridPlaceableDeck::SetDependency(BlocksGridPlaceableGenerator& generator) {
  _state.blocksGridPlaceableGenerator = generator;
}

void BlocksGridPlaceableDeck::SetConfig(const Config& config) {
  _config = config;
  OnConfigSet();
}

void BlocksGridPlaceableDeck::OnConfigSet() {
  // Reaches only holders that exist already; those made later get the configuration in `AddPiece`.
  for (const auto& [id, holder] : _state.placeableHolders) holder->SetConfig(_config.placeableHolderConfig);
}

void BlocksGridPlaceableDeck::RefreshDeck() {
  _state.currentPlaceables.clear();
  _state.currentPlaceablesFortheHint.clear();
  const std::vector<BlockPlacementData> pieces = generator().GetAllPlacementData();
  _references.specialGridController->ResetOnLevelClear();
  for (int id = 0; id < std::ssize(pieces); ++id) {
    AddPiece(id, pieces[id].blockData);
    MakeOverlay(id);
  }
}

void BlocksGridPlaceableDeck::RefreshDeckIfAllDisabled() {
  const auto isShown = [](const auto& slot) { return slot.second->IsEnabled(); };
  // An empty tray counts as all disabled, so it is filled too.
  if (std::ranges::none_of(_state.placeableHolders, isShown)) RefreshDeck();
}

void BlocksGridPlaceableDeck::Refresh() {
  for (const auto& [id, holder] : _state.placeableHolders) holder->Refresh();
}

void BlocksGridPlaceableDeck::ToggleInteraction(bool on) {
  engine::CanvasGroup& group = *_references.canvasGroup;
  group.interactable = on;
  group.blocksPointer = on;
  group.alpha = on ? 1 : 0;
  // Rebuilding the pieces also puts their graphics back through `ResetPosition`.
  Refresh();
}

void BlocksGridPlaceableDeck::SetBlockPlaced(int id) {
  GetHolder(id).DisablePlaceable();
  std::erase(_state.currentPlaceables, id);
  generator().SetIsBlockPlaced(id, true);
}

void BlocksGridPlaceableDeck::SetBlockPlacedBack(int id) {
  GetHolder(id).EnablePlaceable();
  // The id goes to the end, so the list is not sorted: with 0, 1, 2 in the tray, placing 0 and
  // taking it back leaves 1, 2, 0. The hint list keeps the order of the fill.
  _state.currentPlaceables.push_back(id);
  generator().SetIsBlockPlaced(id, false);
}

std::vector<BlockPlacementData> BlocksGridPlaceableDeck::PlacementsOf(const std::vector<int>& ids) const {
  std::vector<BlockPlacementData> placements;
  for (const int id : ids) placements.push_back(GetHolder(id).blockPlacementData());
  return placements;
}

void BlocksGridPlaceableDeck::AddPiece(int id, const CellArray& shape) {
  CellArray cells = WithRandomProfile(shape);
  BlocksGridPlaceableHolder& holder = GetOrMakeHolder(id);
  holder.transform().SetAnchoredPosition(generator().GetWorldPosition(id));
  holder.references().specialPresentation->SetSpecialTile(generator().GetBoxSprite(id));
  // The configuration has to come before `SetData`, which sizes the triggers and lays out the
  // grids from it.
  holder.SetConfig(_config.placeableHolderConfig);
  holder.draggable().SetReferences(holder);
  holder.draggable().SetDragSize(_state.gridData->size.x);
  generator().SetDataForInitialOptions(id);
  holder.SetData({id, std::move(cells)});
  holder.EnablePlaceable();
  _state.currentPlaceables.push_back(id);
  _state.currentPlaceablesFortheHint.push_back(id);
}

BlocksGridPlaceableHolder& BlocksGridPlaceableDeck::GetOrMakeHolder(int id) {
  // A refill reuses the holder of the same id, so `AddPiece` has to set everything that differs
  // between pieces.
  if (!_state.placeableHolders.contains(id)) {
    SceneObject& slot = _references.placeableHolderPrefab.Instantiate(*_references.parentForPlaceables);
    _state.placeableHolders.emplace(id, slot.Get<BlocksGridPlaceableHolder>());
  }
  return GetHolder(id);
}

CellArray BlocksGridPlaceableDeck::WithRandomProfile(const CellArray& shape) const {
  const auto& profiles = _config.blockDataProfiles;
  // One draw serves the whole piece, so its cells share a profile. The list must not be empty,
  // since `at` would then have no valid index.
  const BlockDataProfileRef& profile = profiles.at(engine::Random().Int(0, static_cast<int>(profiles.size())));
  CellArray cells = shape.Copy();
  for (BlockData& cell : cells) cell.profile = profile;
  return cells;
}

void BlocksGridPlaceableDeck::MakeOverlay(int id) {
  SpecialBlocksGridController& overlays = *_references.specialGridController;
  SceneObject& box = generator().GetBoxVariant(id).Instantiate(overlays.object());
  auto* overlay = box.Find<BlocksGridSpecialBlock>();
  if (!overlay) {
    // A box without the component is logged and not registered as an overlay, and the fill goes on
    // with the next piece.
    engine::LogError("The prefab {} does not have a BlocksGridSpecialBlock component.", box.name());
    return;
  }
  overlay->SetId(id);
  overlay->SetSprite(generator().GetBoxElementsSprite(id));
  overlay->SetConfig(_state.gridData->size.x);
  overlays.AddSpecialBlock(*overlay);
  overlay->TurnOff();
}

}  // namespace com::Vantrel
