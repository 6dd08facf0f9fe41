// Choosing the box and its place. HintPlaceableFlight.cpp takes it there.

#include "mechanics/hints/HintPlaceable.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/AnalyticsConstants.h"
#include "analytics/MainMission.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "engine/system/Random.h"
#include "level/GamePlayManager.h"
#include "puzzle/input/Draggable.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "services/IMissionAnalytics.h"

namespace com::Vantrel {

// Settles the piece first and its place second. The report goes out before either, so it is sent
// even when no piece or place is found.
void HintPlaceable::PlaceRandomBox() {
  ReportHint();
  const std::vector<int> candidates = PiecesToHint();
  if (candidates.empty()) return engine::LogWarning("[HintSystem] No unplaced blocks available for hint.");

  const int index = candidates[engine::Random().Int(0, static_cast<int>(candidates.size()))];
  // Comes before the flight, so that the player is not still holding a box that is about to fly
  // off by itself.
  EndDragOf(index);
  const BlockPlacementData data = TaggedPiece(index);
  HintSearch search = SearchFor(index);
  // SearchFor() matches by kind, which takes in other orientations. Narrowing the slots to this
  // piece's shape has to happen before either search below uses them.
  search.KeepSlotsShapedLike(data);

  std::optional<HintTarget> target = FindRoom(index, search);
  // The last resort, because MakeRoom() sends pieces back to the tray itself.
  if (!target) target = MakeRoom(index, search, data);
  if (!target) {
    return engine::LogWarning("[HintSystem] No valid hint position found for randomly chosen unplaced block.");
  }
  HandlePlacement(index, target->position, data, target->blocksToClear);
}

// Compares kinds only. For a piece of kind A and entries A with slot 1, B with slot 2 and A with
// slot 4, the result is 1 and 4. The piece's own slot is included when its entry is in the list.
std::vector<int> HintPlaceable::GetAllSolutionIDList(const Entry& hintEnabledGoingToPlaceBlock,
                                                     const std::vector<Entry>& tempModifierList) {
  const DeckBlockType kind = hintEnabledGoingToPlaceBlock.shapeTemplate->BlockType;
  std::vector<int> ids;
  for (const Entry& entry : tempModifierList) {
    if (entry.shapeTemplate->BlockType == kind) ids.push_back(entry.solutionID);
  }
  return ids;
}

void HintPlaceable::OnHintButtonTapped(int index) {
  if (generator().GetPlacementOptions(index).isPlacedAlready) return;
  HintSearch search = SearchFor(index);
  std::optional<HintTarget> target = search.OwnSlot(index);
  // Reached only when the box's own slot is refused. The slots are not narrowed by shape here,
  // unlike in PlaceRandomBox().
  if (!target) target = FindAmongSameKind(index, search);
  if (!target) return engine::LogWarning("[HintSystem] No valid position found for hint block {}", index);
  HandlePlacement(index, target->position, TaggedPiece(index), target->blocksToClear);
}

void HintPlaceable::OnHintButtonTappedUnOptimized(int index) {
  if (generator().GetPlacementOptions(index).isPlacedAlready) return;
  HintSearch search = SearchFor(index);
  std::optional<HintTarget> target = search.OwnSlot(index);
  // The box's own entry is counted too, so a count of one means there is no other slot of its kind
  // to try.
  if (!target && search.slotCount() > 1) target = FindAmongSameKind(index, search);
  if (!target) target = ClearOwnSlot(index);
  if (target) Send(index, target->position, TaggedPiece(index), target->blocksToClear, Landing::Quiet);
}

void HintPlaceable::OnButtonTapped(int index) {
  engine::Log("[OnButtonTapped] Hint button tapped for block with index: {}", index);
  const std::vector<BlockData> blocksToClear = board().GetHintPlacementInfo(index);
  if (generator().GetPlacementOptions(index).isPlacedAlready) return;
  if (const auto pos = board().GetPos(index)) Send(index, *pos, TaggedPiece(index), blocksToClear, Landing::Logged);
}

void HintPlaceable::OnDebrisButtonTapped() const {
  const BlockData cell = board().GetValidBlockForDebris();
  engine::Log("[OnDebrisButtonTapped] Attempting to place debris block at coordinates: {}", cell.coordinates);
  engine::Log("[OnDebrisButtonTapped] Debris Block status=: {}", engine::EnumName(cell.state));
}

BlocksGridPlaceableGenerator& HintPlaceable::generator() const { return *tray().state().blocksGridPlaceableGenerator; }

void HintPlaceable::ReportHint() const {
  const MainMission mission = MainMission::Current();
  _analytics.MissionStarted({.type = ANALYTICS_CONSTANTS::MainType,
                             .name = mission.name(),
                             .id = std::to_string(mission.level),
                             .attempt = mission.attempt},
                            nullptr);
  PowerUpUsedEvent::EventData use = PowerUpUsedEvent::OneUse("hint", mission);
  // The feature name repeats the powerup's id, so both fields of the event name the same thing.
  use.featureName = use.powerup_id;
  LogAnalytics(PowerUpUsedEvent(std::move(use)));
}

/// The entries alone cannot tell: until the tray is filled, they are as the last visit to this level left them.
std::vector<int> HintPlaceable::PiecesToHint() const {
  // An empty list makes PlaceRandomBox() stop with a warning, so no box flies once the game is
  // over.
  if (GamePlayManager::Instance()->isGameOver) return {};
  std::vector<int> pieces = tray().state().currentPlaceables;
  // Sorts a copy, so the tray keeps its own order. The random draw then depends on which pieces
  // are left and not on how they lie in the tray.
  std::ranges::sort(pieces);
  return pieces;
}

// Adds the piece's id as the group id, so that the placement data stays tied to the piece it came
// from.
BlockPlacementData HintPlaceable::TaggedPiece(int index) const {
  const Entry entry = generator().GetPlacementOptions(index);
  return BlockDataExtensions::AddGroupIdToPlacementData(entry.GetBlockPlacementData(), index);
}

HintSearch HintPlaceable::SearchFor(int index) {
  const std::vector<Entry> entries = generator().GetPlaceableTemplateModifiers();
  // The index serves as a position in the entries as well as a piece's id, so the two must agree.
  // at() throws when it lies outside the list.
  return HintSearch(board(), GetAllSolutionIDList(entries.at(index), entries));
}

void HintPlaceable::EndDragOf(int index) {
  Draggable& draggable = tray().GetHolder(index).draggable();
  // Highlights are cleared only when a drag was really cut short; a box at rest leaves the board
  // untouched.
  if (!draggable.state().isDragging) return;
  draggable.CancelDrag();
  board().ClearAllHighlights();
}

// The first hit wins: the piece's own slot, then an open one, then one that is partly open. An
// empty result sends PlaceRandomBox() on to MakeRoom().
std::optional<HintTarget> HintPlaceable::FindRoom(int index, HintSearch& search) const {
  if (auto own = search.OwnSlot(index)) {
    engine::Log("[PlaceRandomBox] Attempt 1: Placing block {} on its own solution ID at {}. OccupiedBlocks.Count={}",
                index, own->position, own->blocksToClear.size());
    return own;
  }
  if (auto open = search.OpenSlot()) {
    engine::Log("[PlaceRandomBox] Attempt 2: Placing block {} on another open solution group {} at {}", index,
                open->slot, open->position);
    return open;
  }
  return search.PartlyOpenSlot();
}

std::optional<HintTarget> HintPlaceable::MakeRoom(int index, HintSearch& search, const BlockPlacementData& data) {
  std::optional<HintTarget> held = search.SlotHeldByOtherKind(generator().GetPlacementOptions(index));
  // Asked only when no slot is held by another kind, so an unsolved slot is the second choice.
  if (!held) held = search.UnsolvedSlot();
  if (!held) return std::nullopt;

  engine::Log("[PlaceRandomBox] Attempt 4: Forcibly clearing and searching for valid anchor for block {}.", index);
  // Has to come before the anchor search, which would otherwise still find the slot's cells taken.
  board().PlaceBackOccupiedBlocks(held->blocksToClear);
  // Only the slot that was just cleared is offered, so the anchor is looked for there and not
  // across the whole board.
  const std::optional<Vec2i> anchor = board().FindValidAnchorForBlock(std::array{held->slot}, data);
  if (!anchor) {
    engine::LogWarning("[HintSystem] No valid anchor found after clearing for block {}", index);
    return std::nullopt;
  }
  engine::Log("[PlaceRandomBox] Attempt 4: Placing block {} at valid anchor {} after clearing.", index, *anchor);
  // Carries no blocks to clear, since they went back above. Passing them on would return them a
  // second time.
  return HintTarget{held->slot, *anchor};
}

std::optional<HintTarget> HintPlaceable::ClearOwnSlot(int index) {
  std::vector<BlockData> lifted = board().GetHintPlacementInfo(index);
  const std::optional<Vec2i> position = board().GetPos(index);
  if (!position) return std::nullopt;
  // The lifted blocks travel with the target, and the caller must hand them to Send(), or they
  // would never be flown back.
  return HintTarget{index, *position, std::move(lifted)};
}

// Leaves out the box's own slot, which both callers have already tried. Unlike MakeRoom(), it
// clears nothing for a slot held by another kind: the blocks lying there go back to the caller
// inside the target.
std::optional<HintTarget> HintPlaceable::FindAmongSameKind(int index, HintSearch& search) const {
  if (auto open = search.OpenSlot()) return open;
  if (auto partlyOpen = search.PartlyOpenSlot()) return partlyOpen;
  return search.SlotHeldByOtherKind(generator().GetPlacementOptions(index));
}

}  // namespace com::Vantrel
