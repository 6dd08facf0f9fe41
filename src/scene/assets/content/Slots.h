#pragma once

#include <functional>
#include <string_view>

#include "puzzle/model/CellArray.h"

namespace com::Vantrel {

/// How a level's rows write a hole, and the slots of its pieces in the order of their ids.
inline constexpr char kHoleMark = '.';
inline constexpr std::string_view kSlotLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// The shape that the chosen cells form, in the smallest array that holds it. Of no size when there are none.
CellArray TightShape(const CellArray& cells, const std::function<bool(const BlockData&)>& isChosen);

/// The shape that a piece has in the board's solution.
CellArray SlotShape(const CellArray& board, int id);

}  // namespace com::Vantrel
