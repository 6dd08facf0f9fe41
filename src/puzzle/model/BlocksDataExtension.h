#pragma once

#include <span>
#include <string>
#include <vector>

#include "puzzle/model/BlockDataLine.h"
#include "puzzle/model/CellArray.h"
#include "puzzle/model/CellMap.h"

namespace com::Vantrel {
struct BlocksGridConfigDatabase;
}

/// Building and comparing boards.
namespace com::Vantrel::BlocksDataExtension {

/// The board of a level's cells, with their attribute states made. Throws when two have the same coordinates.
CellMap GetMap(const CellArray& gridData, const BlocksGridConfigDatabase& database);

bool IsBoardFull(const CellMap& gridData);
engine::Vec2i GetGridSize(const CellMap& gridData);

/// The cells of the first map that the second lacks or has otherwise.
std::vector<BlockData> GetUpdatedBlocks(const CellMap& gridData, const CellMap& previousGridData);
CellMap GetUpdatedBlocksDictionary(const CellMap& gridData, const CellMap& previousGridData);
/// The cells that were empty and no longer are.
CellMap GetPlacedBlocksDictionary(const CellMap& gridData, const CellMap& previousGridData);

/// The rows and columns that consist of the given states and have each of them.
std::vector<BlockDataLine> GetFullGridLines(const CellMap& gridData, const std::vector<BlockData::State>& filterStates);
bool ContainsAllStates(std::span<const BlockData> line, const std::vector<BlockData::State>& requiredStates);

std::string PrintGridPattern(const CellMap& gridData);

}  // namespace com::Vantrel::BlocksDataExtension
