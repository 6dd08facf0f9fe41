/*
 * Describes how a game ended, where only placing all boxes counts as a win and a default record
 * holds no valid reason.
 */
#pragma once

#include "engine/base/Describe.h"

namespace com::Vantrel {

BOOST_DEFINE_ENUM_CLASS(EGameEndReason, Invalid, PlacedAllBoxes, MovesOver, BoardFull)

struct GameEndData {
  EGameEndReason reason = EGameEndReason::Invalid;
  float normalizedProgress = 0;

  bool isWin() const { return reason == EGameEndReason::PlacedAllBoxes; }
  bool operator==(const GameEndData&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameEndData, (), (reason, normalizedProgress))

}  // namespace com::Vantrel
