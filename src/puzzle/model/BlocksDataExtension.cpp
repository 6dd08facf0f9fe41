/*
 * Turns a level's cell array into a map keyed by coordinates, then measures, compares and scans
 * such maps. The comparisons walk the newer map and look up each position in the previous one, so
 * a cell that only the previous map has is not reported. Full lines are found by growing runs of
 * cells to the right and downwards and comparing their length with the board's size.
 */
#include "puzzle/model/BlocksDataExtension.h"

#include <algorithm>
#include <stdexcept>

#include "puzzle/model/BlocksGridConfigDatabase.h"

namespace com::Vantrel::BlocksDataExtension {
namespace {

using engine::Vec2i;
using State = BlockData::State;

const BlockData* Find(const CellMap& cells, Vec2i position) {
  const auto found = cells.find(position);
  return found == cells.end() ? nullptr : &found->second;
}

bool DiffersFrom(const CellMap& other, Vec2i position, const BlockData& cell) {
  const BlockData* counterpart = Find(other, position);
  // Inequality follows the cell's own operator, so a change of only the seal, solution id or block
  // type goes unnoticed.
  return !counterpart || *counterpart != cell;
}

std::vector<BlockData> RunFrom(const CellMap& cells, Vec2i start, Vec2i step, const std::vector<State>& states) {
  std::vector<BlockData> run;
  // The contains check must come first, since `at` throws for a missing position. A gap in the
  // board therefore ends the run.
  for (Vec2i at = start; cells.contains(at) && std::ranges::count(states, cells.at(at).state) > 0; at += step) {
    run.push_back(cells.at(at));
  }
  return run;
}

}  // namespace

CellMap GetMap(const CellArray& gridData, const BlocksGridConfigDatabase& database) {
  const auto settings = database.defaultAttributSettings();
  CellMap map;
  for (const Vec2i index : gridData.IndicesByRow()) {
    BlockData cell = gridData[index];
    // States are made on the local copy before it enters the map, so the map's cell has them and
    // the array's cell is not given new ones.
    cell.TryInitilizeAttributeStates(settings);
    const bool isNew = map.emplace(cell.coordinates, cell).second;
    if (!isNew) throw std::invalid_argument(fmt::format("Two cells have the coordinates {}", cell.coordinates));
  }
  return map;
}

bool IsBoardFull(const CellMap& gridData) {
  // Disabled cells count as filled, and a board without cells is full.
  return std::none_of(gridData.begin(), gridData.end(), [](const auto& entry) { return entry.second.IsOpen(); });
}

Vec2i GetGridSize(const CellMap& gridData) {
  if (gridData.empty()) return {0, 0};
  Vec2i min = gridData.front().first;
  Vec2i max = min;
  for (const auto& [position, cell] : gridData) {
    min = glm::min(min, position);
    max = glm::max(max, position);
  }
  // Both ends are included: columns 2 to 5 give 5 - 2 + 1 = 4.
  return max - min + 1;
}

std::vector<BlockData> GetUpdatedBlocks(const CellMap& gridData, const CellMap& previousGridData) {
  std::vector<BlockData> updated;
  for (const auto& [position, cell] : gridData) {
    if (DiffersFrom(previousGridData, position, cell)) updated.push_back(cell);
  }
  return updated;
}

CellMap GetUpdatedBlocksDictionary(const CellMap& gridData, const CellMap& previousGridData) {
  CellMap updated;
  for (const auto& [position, cell] : gridData) {
    if (DiffersFrom(previousGridData, position, cell)) updated.emplace(position, cell);
  }
  return updated;
}

CellMap GetPlacedBlocksDictionary(const CellMap& gridData, const CellMap& previousGridData) {
  CellMap placed;
  for (const auto& [position, cell] : gridData) {
    const BlockData* before = Find(previousGridData, position);
    // The cell must have been exactly `Empty`, so one that was highlighted before is left out,
    // while one that is highlighted now is included.
    if (before && before->state == State::Empty && cell.state != State::Empty) placed.emplace(position, cell);
  }
  return placed;
}

std::vector<BlockDataLine> GetFullGridLines(const CellMap& gridData, const std::vector<State>& filterStates) {
  const Vec2i size = GetGridSize(gridData);
  std::vector<BlockDataLine> lines;
  const auto addIfFull = [&](std::vector<BlockData> run, int length, Orientation orientation) {
    // Only a run that starts in the first column or row can reach the full length, so a line is
    // not added again from its later cells. On a board 4 wide, a run from the second column has at
    // most 3 cells. With occupied and highlighted as filter, a row of occupied cells alone has the
    // length but fails the second test.
    if (std::ssize(run) == length && ContainsAllStates(run, filterStates)) {
      lines.emplace_back(std::move(run), orientation);
    }
  };
  for (const auto& [position, cell] : gridData) {
    addIfFull(RunFrom(gridData, position, {1, 0}, filterStates), size.x, Orientation::Horizontal);
    addIfFull(RunFrom(gridData, position, {0, 1}, filterStates), size.y, Orientation::Vertical);
  }
  return lines;
}

bool ContainsAllStates(std::span<const BlockData> line, const std::vector<State>& requiredStates) {
  // An empty list of required states is met by any line.
  return std::ranges::all_of(requiredStates,
                             [&](State state) { return std::ranges::count(line, state, &BlockData::state) > 0; });
}

std::string PrintGridPattern(const CellMap& gridData) {
  const Vec2i size = GetGridSize(gridData);
  std::string text;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (const BlockData* cell = Find(gridData, {x, y})) text += cell->IsOccupied() ? "<color=red>X</color>" : "0";
    }
    text += '\n';
  }
  return text;
}

}  // namespace com::Vantrel::BlocksDataExtension
