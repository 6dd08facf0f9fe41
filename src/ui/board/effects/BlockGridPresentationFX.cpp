/*
 * Turns lines of cells into effects. Highlighting fills an overlay grid with the cells of the
 * lines, while clearing sends the lines to three players, for the items, the strips and the text.
 * Both take their look from the profile of the placed blocks, or else from the configured one. The
 * level must be given through SetDependency before Setup and before lines are cleared, since the
 * board size comes from it.
 */
#include "ui/board/effects/BlockGridPresentationFX.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "puzzle/grid/CellPositions.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/model/BlockDataLine.h"
#include "puzzle/model/BlocksGridData.h"
#include "ui/board/effects/BlockGridItemDepositFx.h"
#include "ui/board/effects/BlockGridLineClearFx.h"
#include "ui/board/effects/TextFeedbacks.h"

namespace com::Vantrel {
namespace {

using BlockDataExtensions::GetPositionForCoordinate;
using Items = std::vector<BlockGridItemDepositFx::AnimationData>;

bool HasItem(const BlockData& cell) { return cell.profile && cell.profile->itemProfile; }

auto CountItems(const BlockDataLine& line) { return std::ranges::count_if(line.blocks, HasItem); }

/// The line's items but for those in `taken`, to which it adds them.
Items TakeItems(const BlockDataLine& line, const BlocksGridLayout& grid, std::unordered_set<Vec2i>& taken) {
  Items items;
  for (const BlockData& cell : line.blocks) {
    // The item test comes first, so cells without one never enter the set. The insert reports
    // false for a coordinate that an earlier line took, and the cell is skipped.
    if (!HasItem(cell) || !taken.insert(cell.coordinates).second) continue;
    items.push_back({.coordinates = cell.coordinates,
                     .startPoint = GetPositionForCoordinate(grid, cell.coordinates),
                     .sprite = cell.profile->itemProfile->sprite});
  }
  return items;
}

// On a board of 8 by 10, a horizontal line spans 8 by 1 cells and a vertical one 1 by 10.
// LineClearFx multiplies this by the cell size.
Vec2 CellsSpanned(Orientation orientation, Vec2i boardSize) {
  return orientation == Orientation::Horizontal ? Vec2(boardSize.x, 1) : Vec2(1, boardSize.y);
}

}  // namespace

void BlockGridPresentationFX::Reset() {
  grid().Reset();
  // Drops the level but keeps the config, so SetDependency has to come again before Setup.
  _state = {};
}

void BlockGridPresentationFX::SetDependency(std::shared_ptr<const BlocksGridData> gridData) {
  _state.gridData = std::move(gridData);
}

void BlockGridPresentationFX::SetConfig(const Config& config) {
  _config = config;
  OnConfSet();
}

void BlockGridPresentationFX::OnConfSet() { grid().SetConfig(_config.blocksGridLayoutConfig); }

void BlockGridPresentationFX::Setup() {
  SetupGrid();
  InitializeGrid();
}

void BlockGridPresentationFX::SetupGrid() { grid().Setup({level().size}); }

void BlockGridPresentationFX::InitializeGrid() {
  CellMap cells;
  // Only the coordinates are taken from the level: the overlay starts with an empty cell at each
  // of them.
  for (const BlockData& cell : level().blocksData) cells[cell.coordinates] = BlockData::Empty(cell.coordinates);
  grid().SetData({std::move(cells)});
}

void BlockGridPresentationFX::HighlightLinesFX(const Lines& lines, const Cells& placedBlocks) {
  // Comes before the early return, so that a call with no lines clears the last highlight.
  grid().SetCellsToDefault();
  if (lines.empty()) return;
  const BlockDataProfileRef baseProfile = GetBaseDataProfile(placedBlocks);
  CellMap cells;
  for (const BlockDataLine& line : lines) {
    // A copy, because the profile is replaced for the overlay alone. A cell with an item keeps its
    // own profile, which is what holds the item.
    for (BlockData cell : line.blocks) {
      if (!HasItem(cell)) cell.profile = baseProfile;
      // Keyed by coordinate, so a cell where two lines cross is stored once.
      cells[cell.coordinates] = cell;
    }
  }
  grid().SetData({std::move(cells)});
}

void BlockGridPresentationFX::ClearnLinesFX(const Lines& clearedLines, const Cells& placedBlocks) {
  DepositFX(clearedLines);
  LineClearFx(clearedLines, placedBlocks);
  LineClearTextFx(clearedLines);
}

BlockDataProfileRef BlockGridPresentationFX::GetBaseDataProfile(const Cells& placedBlocks) const {
  const BlockDataProfileRef profile = BlockDataExtensions::TryGetBaseDataProfile(placedBlocks);
  return profile ? profile : _config.baseDataProfile;
}

// An item where two lines cross flies once, with the line that has more items.
void BlockGridPresentationFX::DepositFX(Lines clearedLines) {
  // Sorts its own copy, so the strips keep the caller's order. With a row of 3 items and a column
  // of 2 that share one, the row takes all 3 and the column is left with 1. Lines with equal
  // counts stay in the given order.
  std::ranges::stable_sort(clearedLines, std::greater(), CountItems);
  std::unordered_set<Vec2i> taken;
  std::vector<BlockGridItemDepositFx::AnimationDataLine> lines;
  for (const BlockDataLine& line : clearedLines) {
    Items items = TakeItems(line, grid(), taken);
    if (!items.empty()) lines.push_back({std::move(items), level().size, line.orientation});
  }
  _references.blockGridItemDepositFx->Animate(std::move(lines));
}

void BlockGridPresentationFX::LineClearFx(const Lines& clearedLines, const Cells& placedBlocks) {
  const BlockDataProfileRef baseProfile = GetBaseDataProfile(placedBlocks);
  std::vector<BlockGridLineFxBase::VFXData> strips;
  for (const BlockDataLine& line : clearedLines) {
    strips.push_back({.position = GetPositionForCoordinate(grid(), line.Center()),
                      .sizeDelta = grid().cellSize() * CellsSpanned(line.orientation, level().size),
                      .color = baseProfile ? baseProfile->color : engine::kWhite,
                      .orientation = line.orientation});
  }
  _references.blockGridLineClearFx->Animate(std::move(strips));
}

void BlockGridPresentationFX::LineClearTextFx(const Lines& clearedLines) {
  _references.textFeedbacks->ShowFeedback(static_cast<int>(clearedLines.size()));
}

const BlocksGridData& BlockGridPresentationFX::level() const {
  if (!_state.gridData) throw std::logic_error("The board's effects have no level");
  return *_state.gridData;
}

}  // namespace com::Vantrel
