#pragma once

#include <string>
#include <vector>

#include "puzzle/model/CellArray.h"

namespace support {

/// 'X' is occupied, '*' highlighted, '.' a hole, and anything else empty.
inline com::Vantrel::CellArray Cells(const std::vector<std::string>& rows) {
  using enum com::Vantrel::BlockData::State;
  com::Vantrel::CellArray cells({rows.front().size(), rows.size()});
  for (auto& cell : cells) {
    const char mark = rows[cell.coordinates.y][cell.coordinates.x];
    cell.state = mark == 'X' ? Occupied : mark == '*' ? Highlight : mark == '.' ? Disabled : Empty;
  }
  return cells;
}

}  // namespace support
